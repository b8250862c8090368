#include <BRepClass_FaceClassifier.hxx>

#include <Standard_NotImplemented.hxx>

BRepClass_FaceClassifier::BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt2d& theP,
                                                   const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepClass_FaceClassifier::BRepClass_FaceClassifier");
}

BRepClass_FaceClassifier::BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt& theP,
                                                   const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepClass_FaceClassifier::BRepClass_FaceClassifier");
}

void BRepClass_FaceClassifier::Perform(const TopoDS_Face& theF, const gp_Pnt2d& theP, const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepClass_FaceClassifier::Perform");
}

void BRepClass_FaceClassifier::Perform(const TopoDS_Face& theF, const gp_Pnt& theP, const Standard_Real theTol)
{
  throw Standard_NotImplemented("BRepClass_FaceClassifier::Perform");
}
