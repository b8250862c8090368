#ifndef V3d_HeaderFile
#define V3d_HeaderFile

#include <V3d_TypeOfOrientation.hxx>
#include <gp_Dir.hxx>

//! Helpers of the view package.
class V3d
{
public:
  //! The direction from the scene towards the eye for an orientation.
  static gp_Dir GetProjAxis(V3d_TypeOfOrientation theOrientation);

  //! The name of an orientation ("Xpos", "XposYnegZpos" ...).
  static Standard_CString TypeOfOrientationToString(V3d_TypeOfOrientation theType);
};

#endif
