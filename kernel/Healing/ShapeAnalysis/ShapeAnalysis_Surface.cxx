#include <ShapeAnalysis_Surface.hxx>

#include <Standard_NotImplemented.hxx>

ShapeAnalysis_Surface::ShapeAnalysis_Surface(const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::ShapeAnalysis_Surface");
}

void ShapeAnalysis_Surface::Init(const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Init");
}

const quorvane::handle<GeomAdaptor_HSurface>& ShapeAnalysis_Surface::Adaptor3d()
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Adaptor3d");
}

void ShapeAnalysis_Surface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                   Standard_Real& theV2) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Bounds");
}

gp_Pnt ShapeAnalysis_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Value");
}

gp_Pnt ShapeAnalysis_Surface::Value(const gp_Pnt2d& theP2d) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Value");
}

gp_Pnt2d ShapeAnalysis_Surface::ValueOfUV(const gp_Pnt& theP3D, const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::ValueOfUV");
}

gp_Pnt2d ShapeAnalysis_Surface::NextValueOfUV(const gp_Pnt2d& thePrev, const gp_Pnt& theP3D,
                                              const Standard_Real thePreci, const Standard_Real theMaxPreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::NextValueOfUV");
}

Standard_Boolean ShapeAnalysis_Surface::IsUClosed(const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::IsUClosed");
}

Standard_Boolean ShapeAnalysis_Surface::IsVClosed(const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::IsVClosed");
}

Standard_Integer ShapeAnalysis_Surface::NbSingularities(const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::NbSingularities");
}

Standard_Boolean ShapeAnalysis_Surface::Singularity(const Standard_Integer theNum, Standard_Real& thePreci,
                                                    gp_Pnt& theP3d, gp_Pnt2d& theFirstP2d, gp_Pnt2d& theLastP2d,
                                                    Standard_Real& theFirstPar, Standard_Real& theLastPar,
                                                    Standard_Boolean& theUIsoDeg)
{
  throw Standard_NotImplemented("ShapeAnalysis_Surface::Singularity");
}
