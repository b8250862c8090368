#include "SatControl_ActorRead.h"

#include "AcisData_InterfaceModel.h"

#include <AcisData_MakeCurve.h>
#include <AcisData_MakeSurface.h>
#include <AcisGeom_Records.h>
#include <AcisTop_TopObj.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_TransientProcess.hxx>

namespace
{
  bool isTranslatedTopology(const quorvane::handle<Standard_Transient>& theStart)
  {
    const quorvane::handle<AcisTop_TopObj> aTop = quorvane::handle<AcisTop_TopObj>::DownCast(theStart);
    if (aTop.IsNull())
      return false;
    switch (aTop->ObjectType())
    {
      case AcisAbs_Body:
      case AcisAbs_Lump:
      case AcisAbs_Shell:
      case AcisAbs_Face:
      case AcisAbs_Loop:
      case AcisAbs_CoEdge:
      case AcisAbs_Edge:
      case AcisAbs_Vertex:
      case AcisAbs_TCoEdge:
      case AcisAbs_TEdge:
      case AcisAbs_TVertex: return true;
      default: return false;
    }
  }

  //! The unit, version and resolution of the file the process reads.
  void fileOf(const quorvane::handle<Transfer_TransientProcess>& theProcess, double& theUnit, int& theVersion,
              double& theResolution)
  {
    const quorvane::handle<AcisData_InterfaceModel> aModel =
      quorvane::handle<AcisData_InterfaceModel>::DownCast(theProcess->Model());
    if (aModel.IsNull() || aModel->AcisModel().IsNull())
      return;
    theUnit = aModel->AcisModel()->Header()->Unit();
    theVersion = aModel->AcisModel()->Version();
    if (aModel->AcisModel()->Header()->ResAbs() > 0.0)
      theResolution = aModel->AcisModel()->Header()->ResAbs();
  }
}

Standard_Boolean SatControl_ActorRead::Recognize(const quorvane::handle<Standard_Transient>& theStart)
{
  return isTranslatedTopology(theStart) || theStart->IsKind(QRV_TYPE(AcisGeom_Surface))
         || theStart->IsKind(QRV_TYPE(AcisGeom_Curve));
}

quorvane::handle<Transfer_Binder> SatControl_ActorRead::Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                                const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  if (theStart.IsNull() || theProcess.IsNull())
    return nullptr;
  double aUnit = 1.0;
  int aVersion = 700;
  double aResolution = 1e-7;
  fileOf(theProcess, aUnit, aVersion, aResolution);
  // The translator keeps nothing from one root to the next. What it was
  // handed goes when the root is done: the process holds this actor, and a
  // reference kept here would keep both alive, with the file's records.
  struct TranslatorRelease
  {
    AcisData_AcisToQuorvane& Translator;
    ~TranslatorRelease() { Translator.Init(); }
  } const aRelease{myTranslator};
  TopoDS_Shape aShape;
  try
  {
    QRV_CATCH_SIGNALS
    if (isTranslatedTopology(theStart))
    {
      myTranslator.Init();
      myTranslator.SetLengthScale(aUnit);
      myTranslator.SetVersion(aVersion);
      myTranslator.SetResolution(aResolution);
      myTranslator.SetTransientProcess(theProcess);
      myTranslator.SetAcisShape(quorvane::handle<AcisTop_TopObj>::DownCast(theStart));
      if (myTranslator.IsDone())
        aShape = myTranslator.Shape();
    }
    else if (const quorvane::handle<AcisGeom_Surface> aSurface = quorvane::handle<AcisGeom_Surface>::DownCast(theStart))
    {
      // Loose geometry is in model units like bodies are.
      AcisData_MakeSurface aMaker(theProcess, new Transfer_MapContainer(), aUnit);
      aMaker.SetVersion(aVersion);
      const quorvane::handle<Geom_Surface> aGeom = aMaker.Build(aSurface);
      if (!aGeom.IsNull())
      {
        BRepBuilderAPI_MakeFace aFace(aGeom, 1e-7);
        if (aFace.IsDone())
          aShape = aFace.Shape();
      }
    }
    else if (const quorvane::handle<AcisGeom_Curve> aCurve = quorvane::handle<AcisGeom_Curve>::DownCast(theStart))
    {
      AcisData_MakeCurve aMaker(theProcess, new Transfer_MapContainer(), aUnit);
      aMaker.SetVersion(aVersion);
      const quorvane::handle<Geom_Curve> aGeom = aMaker.Build(aCurve);
      if (!aGeom.IsNull())
      {
        BRepBuilderAPI_MakeEdge anEdge(aGeom);
        if (anEdge.IsDone())
          aShape = anEdge.Shape();
      }
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    theProcess->AddFail(theStart, theFailure.GetMessageString());
    return nullptr;
  }
  if (aShape.IsNull())
    return nullptr;
  return new TransferBRep_ShapeBinder(aShape);
}
