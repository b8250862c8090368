#ifndef CmdApplyOption_HeaderFile
#define CmdApplyOption_HeaderFile

#include <Prs3d_Drawer.hxx>

//! Applies option rows to the view and its styles. This build holds only the
//! meshing-quality levels, which the command-line conversion uses.
class CmdApplyOption
{
public:
  //! Relative deflection with the coefficient and angle of theLevel:
  //! 0 (0.1, 30 deg), 1 (0.01, 20), 2 (0.001, 20), 3 (0.0001, 15), 4 (0.00001, 10).
  //! A level outside 0..4 raises Standard_ProgramError.
  static void SetMeshQuality(const quorvane::handle<Prs3d_Drawer>& theStyle, int theLevel);
};

#endif
