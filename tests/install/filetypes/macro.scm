;ASDesign Compatible Macro
;Name=Shed, Type=General Objects, Bitmap=shed.jpg, \
;Latitude, Longitude, Rotation=0

Area( 5 %1 %2 12 )
  RefPoint( rel :end 1 %1 %2 )
EndA
:end
