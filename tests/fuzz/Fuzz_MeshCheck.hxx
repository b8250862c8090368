#ifndef Fuzz_MeshCheck_HeaderFile
#define Fuzz_MeshCheck_HeaderFile

#include "Fuzz_Tools.hxx"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace Fuzz_Tools
{
  //! Every face a mesh reader built carries a triangulation whose
  //! triangles refer to its own nodes.
  inline void CheckTriangulations(const TopoDS_Shape& theShape)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (aTris.IsNull())
        Fail("face without triangulation");
      for (Standard_Integer i = 1; i <= aTris->NbTriangles(); ++i)
      {
        Standard_Integer aN[3];
        aTris->Triangle(i).Get(aN[0], aN[1], aN[2]);
        for (const Standard_Integer aNode : aN)
        {
          if (aNode < 1 || aNode > aTris->NbNodes())
            Fail("node index");
        }
      }
    }
  }
}

#endif
