#ifndef Aspect_TypeOfFacingModel_HeaderFile
#define Aspect_TypeOfFacingModel_HeaderFile

//! Which faces of a surface a setting applies to.
enum Aspect_TypeOfFacingModel : int
{
  Aspect_TOFM_BOTH_SIDE = 0,
  Aspect_TOFM_BACK_SIDE,
  Aspect_TOFM_FRONT_SIDE
};

#endif
