#include "XtControl_ActorRead.h"

#include "XtToGeom_MakeTransformation.h"
#include "XtToTopoDS_Builder.h"
#include "XtToTopoDS_TranslateFace.h"

#include "XtAttributes_PointerLisBlock.h"
#include "XtData_HArray1OfObject.h"
#include "XtGeom_Transform.h"
#include "XtTopoDS_Assembly.h"
#include "XtTopoDS_Body.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Instance.h"

#include <BRep_Builder.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include <unordered_set>

namespace
{
  //! Assemblies whose transfer is under way on this thread, innermost last.
  thread_local int THE_NESTING = 0;

  class NestingSentry
  {
  public:
    NestingSentry() { ++THE_NESTING; }
    ~NestingSentry() { --THE_NESTING; }
  };

  //! The shape of theEntity, transferred now when it has none yet.
  TopoDS_Shape shapeOf(const quorvane::handle<Standard_Transient>& theEntity,
                       const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    quorvane::handle<Transfer_Binder> aBinder = theProcess->Find(theEntity);
    if (aBinder.IsNull())
      aBinder = theProcess->Transferring(theEntity);
    return aBinder.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aBinder);
  }

  void addToCompound(TopoDS_Shape& theResult, const TopoDS_Shape& theShape)
  {
    BRep_Builder aBuilder;
    if (theResult.IsNull())
    {
      TopoDS_Compound aCompound;
      aBuilder.MakeCompound(aCompound);
      theResult = aCompound;
    }
    aBuilder.Add(theResult, theShape);
  }
}

Standard_Boolean XtControl_ActorRead::Recognize(const quorvane::handle<Standard_Transient>& theStart)
{
  return !theStart.IsNull()
         && (theStart->IsKind(XtTopoDS_Assembly::get_type_descriptor()) || theStart->IsKind(XtTopoDS_Body::get_type_descriptor())
             || theStart->IsKind(XtAttributes_PointerLisBlock::get_type_descriptor())
             || theStart->IsKind(XtTopoDS_Face::get_type_descriptor()));
}

quorvane::handle<Transfer_Binder> XtControl_ActorRead::Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                                 const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  if (theStart.IsNull() || theProcess.IsNull())
    return nullptr;
  const quorvane::handle<XSAlgo_AlgoContainer> aProcessing = XSAlgo::AlgoContainer();
  aProcessing->PrepareForTransfer();
  const int aStartCount = theProcess->NbMapped();
  TopoDS_Shape aResult;
  if (const quorvane::handle<XtAttributes_PointerLisBlock> aBlock =
        quorvane::handle<XtAttributes_PointerLisBlock>::DownCast(theStart))
  {
    const quorvane::handle<XtData_HArray1OfObject> anEntries = aBlock->entries;
    if (!anEntries.IsNull())
    {
      for (int i = anEntries->Lower(); i <= anEntries->Upper(); ++i)
      {
        if (anEntries->Value(i).IsNull())
          continue;
        const TopoDS_Shape aShape = shapeOf(anEntries->Value(i), theProcess);
        if (!aShape.IsNull())
          addToCompound(aResult, aShape);
      }
    }
  }
  else
  {
    const quorvane::handle<Transfer_MapContainer> aMap = new Transfer_MapContainer();
    if (const quorvane::handle<XtTopoDS_Face> aFace = quorvane::handle<XtTopoDS_Face>::DownCast(theStart))
    {
      aResult = XtToTopoDS_TranslateFace::Build(aFace, theProcess, aMap);
    }
    else if (const quorvane::handle<XtTopoDS_Assembly> anAssembly = quorvane::handle<XtTopoDS_Assembly>::DownCast(theStart))
    {
      const NestingSentry aSentry;
      if (THE_NESTING > THE_MAX_NESTING)
      {
        theProcess->AddFail(anAssembly, "Assembly nested too deeply: not translated");
        return nullptr;
      }
      std::unordered_set<const Standard_Transient*> aMet;
      for (quorvane::handle<XtTopoDS_Instance> anInstance = quorvane::handle<XtTopoDS_Instance>::DownCast(anAssembly->sub_instance);
           !anInstance.IsNull() && aMet.insert(anInstance.get()).second;
           anInstance = quorvane::handle<XtTopoDS_Instance>::DownCast(anInstance->next_in_part))
      {
        if (anInstance->part == theStart)
        {
          theProcess->AddFail(anInstance, "Assembly placing itself: instance not translated");
          continue;
        }
        TopoDS_Shape aShape = shapeOf(anInstance->part, theProcess);
        if (aShape.IsNull())
          continue;
        const quorvane::handle<XtGeom_Transform> aTransform = quorvane::handle<XtGeom_Transform>::DownCast(anInstance->transform);
        if (!aTransform.IsNull())
        {
          try
          {
            QRV_CATCH_SIGNALS
            gp_Trsf aTrsf;
            XtToGeom_MakeTransformation::Build(aTransform, aTrsf);
            if (aTrsf.Form() != gp_Identity)
              aShape.Location(TopLoc_Location(aTrsf) * aShape.Location());
          }
          catch (const Standard_Failure& theFailure)
          {
            // One placement the kernel refuses drops that instance only.
            theProcess->AddFail(anInstance, theFailure.GetMessageString());
            continue;
          }
        }
        addToCompound(aResult, aShape);
      }
    }
    else if (const quorvane::handle<XtTopoDS_Body> aBody = quorvane::handle<XtTopoDS_Body>::DownCast(theStart))
    {
      const TopoDS_Shape aShape = XtToTopoDS_Builder::Build(aBody, theProcess, aMap);
      quorvane::handle<Standard_Transient> anInfo;
      aResult = aProcessing->ProcessShape(aShape, 1.0e-7, 1.0, "read.xt.resource.name", "read.xt.sequence", anInfo,
                                          nullptr, Standard_False);
      aProcessing->MergeTransferInfo(theProcess, anInfo, aStartCount);
    }
  }
  if (aResult.IsNull())
    return nullptr;
  return new TransferBRep_ShapeBinder(aResult);
}
