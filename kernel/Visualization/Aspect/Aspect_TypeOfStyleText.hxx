#ifndef Aspect_TypeOfStyleText_HeaderFile
#define Aspect_TypeOfStyleText_HeaderFile

//! Whether a text is hidden by the scene (normal) or drawn over it (annotation).
enum Aspect_TypeOfStyleText : int
{
  Aspect_TOST_NORMAL = 0,
  Aspect_TOST_ANNOTATION
};

#endif
