;; The square of a number.
(define (square x)
  (* x x))

(display (square 12))
(newline)
