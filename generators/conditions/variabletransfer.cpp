#include "generators/conditions/variabletransfer.h"

namespace brelmont {

std::string Low64k2varLine(const std::string& local, const std::string& global)
{
    return "Low64k2var( " + local + " " + global + " ) ;   imports global " + global + " into local " + local;
}

std::string Var2Low64kLine(const std::string& local, const std::string& global)
{
    return "Var2Low64k( " + local + " " + global + " ) ;   exports local variable " + global +
           " into global variable " + local;
}

VariableList BuiltInVariableList()
{
    return {{"0", "33A", "33B", "33C"}, {"0", "33A", "33B", "33C"}};
}

void AddVariable(VariableList& list, const std::string& offset, const std::string& explanation)
{
    list.offsets.insert(list.offsets.begin(), offset);
    list.explanations.insert(list.explanations.begin(), explanation.empty() ? kNoExplanation : explanation);
}

bool DeleteVariable(VariableList& list, std::size_t index)
{
    bool removed = false;
    for (std::vector<std::string>* v : {&list.offsets, &list.explanations}) {
        if (index < v->size()) {
            v->erase(v->begin() + static_cast<std::ptrdiff_t>(index));
            removed = true;
        }
    }
    return removed;
}

} // namespace brelmont
