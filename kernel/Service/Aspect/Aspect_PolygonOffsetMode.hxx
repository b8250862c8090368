#ifndef Aspect_PolygonOffsetMode_HeaderFile
#define Aspect_PolygonOffsetMode_HeaderFile

//! Bit flags telling which primitives get a depth offset. Aspect_POM_None
//! means "keep the current setting"; Aspect_POM_Off turns offsets off.
enum Aspect_PolygonOffsetMode : int
{
  Aspect_POM_Off   = 0x00,
  Aspect_POM_Fill  = 0x01,
  Aspect_POM_Line  = 0x02,
  Aspect_POM_Point = 0x04,
  Aspect_POM_All   = Aspect_POM_Fill | Aspect_POM_Line | Aspect_POM_Point,
  Aspect_POM_None  = 0x08,
  Aspect_POM_Mask  = Aspect_POM_All | Aspect_POM_None
};

#endif
