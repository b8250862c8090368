#include <XSAlgo_AlgoContainer.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_BinderOfShape.hxx>

#include "XSAlgo_ShapeProcessing.pxx"

#include <exception>

namespace
{
  //! The value of the parameter theName; a name that is no declared
  //! parameter stands for itself, so a sequence can be named directly.
  TCollection_AsciiString parameterValue(const Standard_CString theName)
  {
    if (theName == nullptr)
      return TCollection_AsciiString();
    if (!Interface_Static::IsPresent(theName))
      return TCollection_AsciiString(theName);
    const Standard_CString aValue = Interface_Static::CVal(theName);
    return aValue == nullptr ? TCollection_AsciiString() : TCollection_AsciiString(aValue);
  }

  void warn(const TCollection_AsciiString& theText)
  {
    const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
    if (!aMessenger.IsNull())
      aMessenger->Send(theText, Message_Warning);
  }
}

TopoDS_Shape XSAlgo_AlgoContainer::ProcessShape(const TopoDS_Shape& theShape,
                                                const Standard_Real thePrecision,
                                                const Standard_Real theMaxTolerance,
                                                const Standard_CString,
                                                const Standard_CString theSequenceParam,
                                                quorvane::handle<Standard_Transient>& theInfo,
                                                const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                                const Standard_Boolean) const
{
  const quorvane::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
  theInfo = aContext;
  if (theShape.IsNull())
    return theShape;
  const TCollection_AsciiString aName = parameterValue(theSequenceParam);
  const XSAlgo_ShapeProcessing::Sequence aSequence = XSAlgo_ShapeProcessing::SequenceOf(aName.ToCString());
  if (aSequence == XSAlgo_ShapeProcessing::Sequence::Unknown)
  {
    warn(TCollection_AsciiString("Shape processing: unknown operator sequence \"") + aName
         + "\"; the shape is left as it is");
    return theShape;
  }
  bool isFailed = false;
  try
  {
    XSAlgo_ShapeProcessing aProcessing(thePrecision, theMaxTolerance, aContext, theProgress);
    TopoDS_Shape aResult;
    if (aProcessing.Perform(theShape, aSequence, aResult) && !aResult.IsNull())
      return aResult;
  }
  catch (const Standard_Failure&)
  {
    isFailed = true;
  }
  catch (const std::exception&)
  {
    isFailed = true;
  }
  // Stopped or failed: what was read stays as it was, with no history.
  aContext->Clear();
  if (isFailed)
    warn(TCollection_AsciiString("Shape processing: sequence \"") + aName
         + "\" failed; the shape is left as it is");
  return theShape;
}

Standard_Boolean XSAlgo_AlgoContainer::CheckPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                   const Standard_Real thePrecision,
                                                   const Standard_Boolean theIsSeam) const
{
  if (theEdge.IsNull() || theFace.IsNull() || BRep_Tool::Surface(theFace).IsNull()
      || !ShapeAnalysis_Edge::HasPCurve(theEdge, theFace))
    return Standard_False;
  const Standard_Real aPrec = thePrecision > 0.0 ? thePrecision : 1.0e-7;
  try
  {
    ShapeFix_Edge aFix;
    bool isChanged = aFix.FixPCurveShift(theEdge, theFace) == Standard_True;
    ShapeAnalysis_Edge anAnalysis;
    if (!ShapeAnalysis_Edge::HasCurve3d(theEdge) || !anAnalysis.CheckVerticesWithPCurve(theEdge, theFace, aPrec))
      return isChanged;
    // Ends that miss the vertices whatever the period: the pcurve is not
    // this edge's, a projection of the 3D curve replaces it when one is made.
    const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
    const TopoDS_Edge aBackward = TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED));
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aForward, theFace, aFirst, aLast);
    const quorvane::handle<Geom2d_Curve> aC2 = BRep_Tool::CurveOnSurface(aBackward, theFace, aFirst, aLast);
    const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
    ShapeBuild_Edge::RemovePCurve(aForward, theFace);
    if (aFix.FixAddPCurve(aForward, theFace, theIsSeam, aPrec))
      return Standard_True;
    BRep_Builder aBuilder;
    if (aC2 != aC1)
      aBuilder.UpdateEdge(aForward, aC1, aC2, theFace, aTol);
    else
      aBuilder.UpdateEdge(aForward, aC1, theFace, aTol);
    aBuilder.Range(aForward, theFace, aFirst, aLast);
    return isChanged;
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Standard_Transient>& theInfo,
                                             const Standard_Integer theFirstItem) const
{
  const quorvane::handle<ShapeBuild_ReShape> aContext = quorvane::handle<ShapeBuild_ReShape>::DownCast(theInfo);
  if (theProcess.IsNull() || aContext.IsNull() || aContext->History().IsEmpty())
    return;
  for (Standard_Integer i = Max(theFirstItem, 1); i <= theProcess->NbMapped(); ++i)
  {
    const quorvane::handle<TransferBRep_BinderOfShape> aBinder =
      quorvane::handle<TransferBRep_BinderOfShape>::DownCast(theProcess->MapItem(i));
    if (aBinder.IsNull() || !aBinder->HasResult() || !aContext->IsRecorded(aBinder->Result()))
      continue;
    // A removed shape (a small edge) leaves its start without a shape.
    aBinder->SetResult(aContext->Value(aBinder->Result()));
  }
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                             const quorvane::handle<Standard_Transient>& theInfo) const
{
  const quorvane::handle<ShapeBuild_ReShape> aContext = quorvane::handle<ShapeBuild_ReShape>::DownCast(theInfo);
  if (theProcess.IsNull() || aContext.IsNull())
    return;
  for (TopTools_DataMapOfShapeShape::Iterator anIter(aContext->History()); anIter.More(); anIter.Next())
  {
    const TopoDS_Shape aFinal = aContext->Value(anIter.Key());
    if (aFinal.IsNull())
      continue;
    const quorvane::handle<Transfer_Binder> aResult = TransferBRep::ResultFromShape(theProcess, aFinal);
    if (!aResult.IsNull() && TransferBRep::ResultFromShape(theProcess, anIter.Key()).IsNull())
      theProcess->Bind(TransferBRep::ShapeMapper(theProcess, anIter.Key()), aResult);
  }
}
