#ifndef XCAFDoc_ColorType_HeaderFile
#define XCAFDoc_ColorType_HeaderFile

//! Which part of a shape a colour applies to. A generic colour applies to
//! both; a surface or curve colour set on the same label takes precedence
//! for its part.
enum XCAFDoc_ColorType : int
{
  XCAFDoc_ColorGen,
  XCAFDoc_ColorSurf,
  XCAFDoc_ColorCurv
};

#endif
