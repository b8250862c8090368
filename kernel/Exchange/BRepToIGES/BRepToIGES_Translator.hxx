#ifndef BRepToIGES_Translator_HeaderFile
#define BRepToIGES_Translator_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <TopoDS_Shape.hxx>

//! Translates kernel shapes into entities of an IGES model: with B-Rep mode
//! 0 each face a 144 on its surface with 142 boundaries, with mode 1 solids
//! and shells as 186 with 502-514; free curves as 100, 110 or 126, vertices
//! as 116. Faces holding only a triangulation are skipped and counted.
class BRepToIGES_Translator
{
public:
  //! Settings from "write.iges.brep.mode", "write.iges.unit",
  //! "write.precision.*" and "write.surfacecurve.mode".
  explicit BRepToIGES_Translator(const quorvane::handle<IGESData_IGESModel>& theModel);

  //! Adds the entities of theShape to the model; the directory number of the
  //! entity that stands for it, 0 when nothing was written.
  Standard_Integer TransferShape(const TopoDS_Shape& theShape);
  //! The faces skipped so far because they had no surface.
  Standard_Integer NbSkippedTriangulations() const { return mySkipped; }

private:
  quorvane::handle<IGESData_IGESModel> myModel;
  Standard_Integer mySkipped = 0;
};

#endif
