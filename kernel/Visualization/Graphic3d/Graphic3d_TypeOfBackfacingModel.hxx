#ifndef Graphic3d_TypeOfBackfacingModel_HeaderFile
#define Graphic3d_TypeOfBackfacingModel_HeaderFile

//! Which triangle faces are culled.
enum Graphic3d_TypeOfBackfacingModel : int
{
  Graphic3d_TypeOfBackfacingModel_Auto = 0,    //!< back faces of closed groups culled, none of open ones
  Graphic3d_TypeOfBackfacingModel_DoubleSided, //!< nothing culled
  Graphic3d_TypeOfBackfacingModel_BackCulled,  //!< back faces culled
  Graphic3d_TypeOfBackfacingModel_FrontCulled  //!< front faces culled
};

#endif
