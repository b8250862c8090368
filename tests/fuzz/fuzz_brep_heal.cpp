// Reads any bytes as a B-Rep text file and runs what shapes from files go
// through: the checker, sewing, the read processing and face properties.
// None may crash, hang or give a non-finite area.
#include "Fuzz_Tools.hxx"

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  TopoDS_Shape aShape;
  if (!BRepTools::Read(aShape, reinterpret_cast<const char*>(theData), theSize) || aShape.IsNull())
    return 0;
  const BRepCheck_Analyzer aCheck(aShape);
  if (aCheck.IsValid() && !aCheck.Faults().IsEmpty())
    Fuzz_Tools::Fail("valid with faults");

  BRepBuilderAPI_Sewing aSewing(1.0e-3);
  aSewing.Add(aShape);
  aSewing.Perform();
  if (!aSewing.SewedShape().IsNull())
    BRepCheck_Analyzer aSewn(aSewing.SewedShape());

  quorvane::handle<Standard_Transient> anInfo;
  quorvane::handle<XSAlgo_AlgoContainer> aContainer = new XSAlgo_AlgoContainer();
  const TopoDS_Shape aProcessed =
    aContainer->ProcessShape(aShape, 1.0e-7, 1.0, "read.xt.resource.name", "FromXT", anInfo);
  if (aProcessed.IsNull())
    Fuzz_Tools::Fail("processing lost the shape");

  for (TopExp_Explorer anExp(aProcessed, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (BRep_Tool::Surface(aFace).IsNull())
      continue;
    try
    {
      BRepGProp_Face aSurface(aFace);
      Standard_Real anArea = 0.0;
      if (aSurface.NaturalRestriction())
        anArea = BRepGProp_Sinert(aSurface, gp_Pnt()).Mass();
      else
      {
        BRepGProp_Domain aDomain(aFace);
        anArea = BRepGProp_Sinert(aSurface, aDomain, gp_Pnt()).Mass();
      }
      if (!std::isfinite(anArea))
        Fuzz_Tools::Fail("area not finite");
    }
    catch (const Standard_Failure&)
    {
      // a face that cannot be integrated is refused with a message
    }
  }

  // The shape against itself moved away and against its first vertex.
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(3.0, -2.0, 1.0));
  const BRepExtrema_DistShapeShape aDist(aShape, aShape.Moved(TopLoc_Location(aShift)), 1.0e-5);
  if (aDist.IsDone() && !(aDist.Value() >= 0.0 && std::isfinite(aDist.Value())))
    Fuzz_Tools::Fail("distance not finite");
  TopExp_Explorer aVertex(aShape, TopAbs_VERTEX);
  if (aVertex.More() && std::isfinite(BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())).XYZ().Modulus()))
  {
    const BRepExtrema_DistShapeShape aToVertex(aVertex.Current(), aShape, 1.0e-7);
    if (aToVertex.IsDone() && !(aToVertex.Value() <= 1.0e-7 + BRep_Tool::Tolerance(TopoDS::Vertex(aVertex.Current()))))
      Fuzz_Tools::Fail("a vertex away from its own shape");
  }
  return 0;
}
