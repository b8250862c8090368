#ifndef Aspect_TypeOfTriedronPosition_HeaderFile
#define Aspect_TypeOfTriedronPosition_HeaderFile

//! Place of an object fixed to the screen: bit flags of the window borders,
//! combined for the corners (no flag is the centre).
enum Aspect_TypeOfTriedronPosition : int
{
  Aspect_TOTP_CENTER      = 0x0000,
  Aspect_TOTP_TOP         = 0x0001,
  Aspect_TOTP_BOTTOM      = 0x0002,
  Aspect_TOTP_LEFT        = 0x0004,
  Aspect_TOTP_RIGHT       = 0x0008,
  Aspect_TOTP_LEFT_LOWER  = Aspect_TOTP_BOTTOM | Aspect_TOTP_LEFT,
  Aspect_TOTP_LEFT_UPPER  = Aspect_TOTP_TOP    | Aspect_TOTP_LEFT,
  Aspect_TOTP_RIGHT_LOWER = Aspect_TOTP_BOTTOM | Aspect_TOTP_RIGHT,
  Aspect_TOTP_RIGHT_UPPER = Aspect_TOTP_TOP    | Aspect_TOTP_RIGHT
};

#endif
