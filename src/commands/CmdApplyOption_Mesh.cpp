// The meshing levels live apart from the rest of the option command:
// batch conversion sets them and links nothing of the window through them.
#include "CmdApplyOption.h"

#include <Standard_ProgramError.hxx>

#include <cmath>

void CmdApplyOption::SetMeshQuality(const quorvane::handle<Prs3d_Drawer>& theStyle, int theLevel)
{
  struct Quality
  {
    double Coefficient;
    double AngleDeg;
  };
  static const Quality THE_LEVELS[5] = {{0.1, 30.0}, {0.01, 20.0}, {0.001, 20.0}, {0.0001, 15.0}, {0.00001, 10.0}};
  if (theLevel < 0 || theLevel > 4)
  {
    throw Standard_ProgramError("Internal Error in CmdApplyOption::SetMeshQuality()!");
  }
  theStyle->SetTypeOfDeflection(Aspect_TOD_RELATIVE);
  theStyle->SetDeviationCoefficient(THE_LEVELS[theLevel].Coefficient);
  theStyle->SetHLRAngle(THE_LEVELS[theLevel].AngleDeg * M_PI / 180.0);
}
