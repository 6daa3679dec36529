; A shed macro for the river scenery.
; note 01: parameters are latitude, longitude, heading and scale, in that order
; note 02: parameters are latitude, longitude, heading and scale, in that order
; note 03: parameters are latitude, longitude, heading and scale, in that order
; note 04: parameters are latitude, longitude, heading and scale, in that order
; note 05: parameters are latitude, longitude, heading and scale, in that order
; note 06: parameters are latitude, longitude, heading and scale, in that order
; note 07: parameters are latitude, longitude, heading and scale, in that order
; note 08: parameters are latitude, longitude, heading and scale, in that order
; note 09: parameters are latitude, longitude, heading and scale, in that order
; note 10: parameters are latitude, longitude, heading and scale, in that order
; note 11: parameters are latitude, longitude, heading and scale, in that order
; note 12: parameters are latitude, longitude, heading and scale, in that order
; note 13: parameters are latitude, longitude, heading and scale, in that order
; note 14: parameters are latitude, longitude, heading and scale, in that order
; note 15: parameters are latitude, longitude, heading and scale, in that order
; note 16: parameters are latitude, longitude, heading and scale, in that order
; note 17: parameters are latitude, longitude, heading and scale, in that order
; note 18: parameters are latitude, longitude, heading and scale, in that order
; note 19: parameters are latitude, longitude, heading and scale, in that order
; note 20: parameters are latitude, longitude, heading and scale, in that order
Area( 5 %1 %2 12 )
  BGLVersion( 0x0100 )
EndA
