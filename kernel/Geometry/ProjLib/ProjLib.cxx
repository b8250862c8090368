#include <ProjLib.hxx>

#include <ElSLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

namespace
{
  gp_Vec2d planeVector(const gp_Pln& thePl, const gp_Dir& theD)
  {
    return gp_Vec2d(theD.Dot(thePl.XAxis().Direction()), theD.Dot(thePl.YAxis().Direction()));
  }

  //! The image of a conic's frame; theWhat names the conic in the error.
  gp_Ax22d conicFrame(const gp_Pln& thePl, const gp_Ax2& thePos, const char* theError)
  {
    if (!thePos.Direction().IsParallel(thePl.Axis().Direction(), Precision::Angular()))
      throw Standard_ConstructionError(theError);
    // The Y direction is projected rather than made from X so that a conic
    // turning against the plane's frame keeps its sense (an indirect 2D frame).
    return gp_Ax22d(ProjLib::Project(thePl, thePos.Location()), gp_Dir2d(planeVector(thePl, thePos.XDirection())),
                    gp_Dir2d(planeVector(thePl, thePos.YDirection())));
  }
}

gp_Pnt2d ProjLib::Project(const gp_Pln& thePl, const gp_Pnt& theP)
{
  Standard_Real aU = 0.0, aV = 0.0;
  ElSLib::Parameters(thePl, theP, aU, aV);
  return gp_Pnt2d(aU, aV);
}

gp_Lin2d ProjLib::Project(const gp_Pln& thePl, const gp_Lin& theL)
{
  const gp_Vec2d aDir = planeVector(thePl, theL.Direction());
  // Rounding leaves a normal line a direction of about 1e-17, which is no direction.
  if (aDir.Magnitude() <= Precision::Angular())
    throw Standard_ConstructionError("gp_Dir2d() - input vector has zero norm");
  return gp_Lin2d(Project(thePl, theL.Location()), gp_Dir2d(aDir));
}

gp_Circ2d ProjLib::Project(const gp_Pln& thePl, const gp_Circ& theC)
{
  return gp_Circ2d(conicFrame(thePl, theC.Position(), "ProjLib: circle not parallel to the plane"), theC.Radius());
}

gp_Elips2d ProjLib::Project(const gp_Pln& thePl, const gp_Elips& theE)
{
  return gp_Elips2d(conicFrame(thePl, theE.Position(), "ProjLib: ellipse not parallel to the plane"),
                    theE.MajorRadius(), theE.MinorRadius());
}
