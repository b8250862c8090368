#ifndef BRepMesh_TestTools_HeaderFile
#define BRepMesh_TestTools_HeaderFile

// Shapes and queries shared by the tests of the face mesher and its callers.

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace BRepMesh_TestTools
{
  //! theShape, and theShape again moved by theOffset along X, in one compound.
  inline TopoDS_Compound TwoPlacements(const TopoDS_Shape& theShape, const Standard_Real theOffset)
  {
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(theOffset, 0.0, 0.0));
    TopoDS_Compound aComp;
    BRep_Builder aB;
    aB.MakeCompound(aComp);
    aB.Add(aComp, theShape);
    aB.Add(aComp, theShape.Moved(TopLoc_Location(aMove)));
    return aComp;
  }

  //! The triangulation of every face in explorer order (null where none).
  inline std::vector<quorvane::handle<Poly_Triangulation>> Triangulations(const TopoDS_Shape& theShape)
  {
    std::vector<quorvane::handle<Poly_Triangulation>> aTris;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      aTris.push_back(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
    }
    return aTris;
  }
}

#endif
