#include <ZelExport.h>

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <Tools.h>
#include <UnitsTools.h>
#include <VelkDefaultStyle.h>
#include <ZelDocumentExplorer.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <Message.hxx>
#include <OSD_Timer.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

#include <QMutexLocker>

namespace
{
  NCollection_Sequence<TDF_Label> freeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    return theDoc.IsNull() ? NCollection_Sequence<TDF_Label>() : theDoc->FreeShapes();
  }

  //! Path id of a selected owner when it is a label owner; empty otherwise.
  TCollection_AsciiString ownerPathId(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  {
    const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theOwner);
    if (anOwner.IsNull() || anOwner->Label().IsNull() || anOwner->Label()->Id.IsNull())
    {
      return TCollection_AsciiString();
    }
    return anOwner->Label()->Id->String();
  }

  //! The shared leading components of two path ids, cut just before a "/";
  //! theCommon unchanged when they differ before any "/".
  void commonPathPrefix(TCollection_AsciiString& theCommon, const TCollection_AsciiString& theId)
  {
    int aLastSep = 0;
    const int aLen = Min(theCommon.Length(), theId.Length());
    for (int aPos = 1; aPos <= aLen; ++aPos)
    {
      const char aChar = theCommon.Value(aPos);
      if (aChar != theId.Value(aPos))
      {
        if (aLastSep > 0)
        {
          theCommon.Trunc(aLastSep);
        }
        return;
      }
      if (aChar == '/')
      {
        aLastSep = aPos - 1;
      }
    }
  }
}

ZelExport::ZelExport(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
                     FileFormat theFormat, PartsFilter theFilter)
: myFormat(theFormat),
  myPartsFilter(theFilter),
  myDocument(theDocument),
  myContext(theContext),
  myContextMutex(nullptr)
{
  if (!theContext.IsNull())
  {
    myDefaultStyle = quorvane::handle<VelkDefaultStyle>::DownCast(theContext->DefaultDrawer());
  }
  myCoordSysConverter.SetInputLengthUnit(UnitsTools::WorkingUnitInMeters());
  myCoordSysConverter.SetInputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
}

ZelExport::~ZelExport() {}

bool ZelExport::Perform(const TCollection_AsciiString& thePath,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  OSD_Timer aTimer;
  aTimer.Start();
  const bool isDone = perform(thePath, theProgress);
  if (isDone)
  {
    aTimer.Stop();
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Model saved in ") + Tools::FormatName(myFormat)
                                          + " format to file '" + thePath + "' in "
                                          + TCollection_AsciiString(aTimer.ElapsedTime()) + " s",
                                      Message_Info);
  }
  return isDone;
}

void ZelExport::addOwnerIds(const AIS_ListOfInteractive& theObjects, bool theOnlyShown,
                            NCollection_Map<TCollection_AsciiString>& theIds) const
{
  for (AIS_ListOfInteractive::Iterator anObjIter(theObjects); anObjIter.More(); anObjIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anObjIter.Value());
    if (aPrs.IsNull() || (theOnlyShown && myContext->DisplayStatus(aPrs) != AIS_DS_Displayed))
    {
      continue;
    }
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwnerIter(aPrs->Owners());
         anOwnerIter.More(); anOwnerIter.Next())
    {
      const quorvane::handle<CafShapeOwner>& anOwner = anOwnerIter.Value();
      if (theOnlyShown && (anOwner->Label().IsNull() || !anOwner->Label()->Style.IsVisible()))
      {
        continue;
      }
      const TCollection_AsciiString anId = ownerPathId(anOwner);
      if (!anId.IsEmpty())
      {
        theIds.Add(anId);
      }
    }
  }
}

void ZelExport::exportedLabels(NCollection_Map<TCollection_AsciiString>& theIds, bool theWithAssemblies) const
{
  if (!myContext.IsNull())
  {
    // The user-interface thread may change the selection while a writer runs.
    QMutexLocker aLock(myContextMutex);
    AIS_ListOfInteractive anObjects;
    myContext->ObjectsInside(anObjects);
    if (myPartsFilter == PartsFilter_Visible)
    {
      addOwnerIds(anObjects, true, theIds);
    }
    else if (myPartsFilter == PartsFilter_Selected)
    {
      for (myContext->InitSelected(); myContext->MoreSelected(); myContext->NextSelected())
      {
        const TCollection_AsciiString anId = ownerPathId(myContext->SelectedOwner());
        if (!anId.IsEmpty())
        {
          theIds.Add(anId);
        }
      }
    }

    if (theIds.IsEmpty())
    {
      addOwnerIds(anObjects, false, theIds);
    }
  }
  else if (!myDocument.IsNull() && !myDocument->Document().IsNull())
  {
    const NCollection_Sequence<TDF_Label> aRoots = freeShapes(myDocument);
    for (ZelDocumentExplorer anExpl(myDocument->Document(), aRoots,
                                    ZelDocumentExplorer::OnlyLeafNodes | ZelDocumentExplorer::NoStyle);
         anExpl.More(); anExpl.Next())
    {
      theIds.Add(anExpl.Current().Id);
    }
  }

  if (theWithAssemblies)
  {
    const NCollection_Sequence<TDF_Label> aRoots = freeShapes(myDocument);
    for (NCollection_Sequence<TDF_Label>::Iterator aRootIter(aRoots); aRootIter.More(); aRootIter.Next())
    {
      toExportChildren(theIds, aRootIter.Value(), TCollection_AsciiString());
    }
  }
}

void ZelExport::presentedLabels(NCollection_Map<TCollection_AsciiString>& theIds) const
{
  if (myContext.IsNull())
    return;
  QMutexLocker aLock(myContextMutex);
  AIS_ListOfInteractive anObjects;
  myContext->ObjectsInside(anObjects);
  addOwnerIds(anObjects, false, theIds);
}

void ZelExport::exportedLabels(NCollection_Sequence<TDF_Label>& theRoots) const
{
  if (myPartsFilter == PartsFilter_Selected && !myContext.IsNull())
  {
    TCollection_AsciiString aCommon;
    {
      QMutexLocker aLock(myContextMutex);
      for (myContext->InitSelected(); myContext->MoreSelected(); myContext->NextSelected())
      {
        const TCollection_AsciiString anId = ownerPathId(myContext->SelectedOwner());
        if (anId.IsEmpty())
        {
          continue;
        }
        if (aCommon.IsEmpty())
        {
          aCommon = anId;
        }
        else
        {
          commonPathPrefix(aCommon, anId);
        }
      }
    }
    if (aCommon.IsEmpty())
    {
      return;
    }

    const int aSep = aCommon.SearchFromEnd("/");
    TCollection_AsciiString anEntry = aSep > 0 ? aCommon.SubString(aSep + 1, aCommon.Length()) : aCommon;
    if (anEntry.EndsWith("."))
    {
      anEntry.Trunc(anEntry.Length() - 1);
    }
    if (myDocument.IsNull() || myDocument->Document().IsNull())
    {
      return;
    }
    TDF_Label aLabel;
    TDF_Tool::Label(myDocument->Document()->GetData(), anEntry, aLabel);
    if (!aLabel.IsNull())
    {
      theRoots.Append(aLabel);
    }
    return;
  }

  NCollection_Sequence<TDF_Label> aFreeShapes = freeShapes(myDocument);
  theRoots.Append(aFreeShapes);
}

bool ZelExport::toExportChildren(NCollection_Map<TCollection_AsciiString>& theIds, const TDF_Label& theLabel,
                                 const TCollection_AsciiString& theParentId) const
{
  const TCollection_AsciiString anId = XCAFPrs_DocumentExplorer::DefineChildId(theLabel, theParentId);
  TDF_Label aLabel = theLabel;
  if (XCAFDoc_ShapeTool::IsReference(theLabel))
  {
    XCAFDoc_ShapeTool::GetReferredShape(theLabel, aLabel);
  }
  if (!XCAFDoc_ShapeTool::IsAssembly(aLabel))
  {
    return theIds.Contains(anId);
  }

  bool hasExported = false;
  for (TDF_ChildIterator aChildIter(aLabel, false); aChildIter.More(); aChildIter.Next())
  {
    const TDF_Label& aChild = aChildIter.Value();
    if ((aChild.HasAttribute() || aChild.HasChild()) && toExportChildren(theIds, aChild, anId))
    {
      hasExported = true;
    }
  }
  if (hasExported)
  {
    theIds.Add(anId);
  }
  return hasExported;
}

void ZelExport::SetDefaultStyle(const quorvane::handle<VelkDefaultStyle>& theStyle)
{
  myDefaultStyle = theStyle;
}
