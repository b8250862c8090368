#ifndef Aspect_VKey_HeaderFile
#define Aspect_VKey_HeaderFile

#include <Aspect_VKeyBasic.hxx>
#include <Aspect_VKeyFlags.hxx>

//! A key code (Aspect_VKeyBasic) possibly combined with modifier flags.
typedef unsigned int Aspect_VKey;

//! The modifier flag of a modifier key, Aspect_VKeyFlags_NONE for other keys.
inline Aspect_VKeyFlags Aspect_VKey2Modifier(const Aspect_VKey theKey)
{
  switch (theKey)
  {
    case Aspect_VKey_Shift:   return Aspect_VKeyFlags_SHIFT;
    case Aspect_VKey_Control: return Aspect_VKeyFlags_CTRL;
    case Aspect_VKey_Alt:     return Aspect_VKeyFlags_ALT;
    case Aspect_VKey_Menu:    return Aspect_VKeyFlags_MENU;
    case Aspect_VKey_Meta:    return Aspect_VKeyFlags_META;
    default: break;
  }
  return Aspect_VKeyFlags_NONE;
}

#endif
