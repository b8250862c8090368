#include <BRepClass_FaceClassifier.hxx>

#include <BRep_Tool.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <IntTools_FClass2d.hxx>
#include <Precision.hxx>

#include <cmath>

BRepClass_FaceClassifier::BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt2d& theP,
                                                   const Standard_Real theTol)
{
  Perform(theF, theP, theTol);
}

BRepClass_FaceClassifier::BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt& theP,
                                                   const Standard_Real theTol)
{
  Perform(theF, theP, theTol);
}

void BRepClass_FaceClassifier::Perform(const TopoDS_Face& theF, const gp_Pnt2d& theP, const Standard_Real theTol)
{
  myState = TopAbs_UNKNOWN;
  if (theF.IsNull())
    return;
  IntTools_FClass2d aClassifier;
  aClassifier.InitUV(theF, theTol);
  myState = aClassifier.Perform(theP);
}

void BRepClass_FaceClassifier::Perform(const TopoDS_Face& theF, const gp_Pnt& theP, const Standard_Real theTol)
{
  myState = TopAbs_UNKNOWN;
  if (theF.IsNull() || !std::isfinite(theP.X()) || !std::isfinite(theP.Y()) || !std::isfinite(theP.Z()))
    return;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theF);
  if (aSurface.IsNull())
    return;
  const GeomAdaptor_Surface anAdaptor(aSurface);
  const Standard_Real aTol = std::max(theTol, Precision::Confusion());
  Extrema_ExtPS anExt(theP, anAdaptor, Precision::PConfusion(), Precision::PConfusion(), Extrema_ExtFlag_MIN);
  if (!anExt.IsDone() || anExt.NbExt() == 0)
    return;
  Standard_Integer aBest = 1;
  for (Standard_Integer i = 2; i <= anExt.NbExt(); ++i)
    if (anExt.SquareDistance(i) < anExt.SquareDistance(aBest))
      aBest = i;
  if (std::sqrt(anExt.SquareDistance(aBest)) > aTol)
  {
    myState = TopAbs_OUT;
    return;
  }
  Standard_Real aU = 0.0, aV = 0.0;
  anExt.Point(aBest).Parameter(aU, aV);
  const IntTools_FClass2d aClassifier(theF, aTol);
  myState = aClassifier.Perform(gp_Pnt2d(aU, aV));
}
