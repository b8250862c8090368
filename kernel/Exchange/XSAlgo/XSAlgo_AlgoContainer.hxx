#ifndef XSAlgo_AlgoContainer_HeaderFile
#define XSAlgo_AlgoContainer_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

class Transfer_FinderProcess;
class Transfer_TransientProcess;

//! The shape processing that translators run on what they read or write
//! (healing, conversions), named by the static parameters that hold its
//! resource and operator sequence names.
//!
//! The sequences are compiled in. Read sequences ("FromXT", "FromSAT",
//! "FromDXF", "FromSTEP"): missing or period-shifted pcurves, same-parameter, wire order
//! and gaps, edges below the precision, degenerated edges at poles, missing
//! seams, wire orientation, shells outward, tolerances capped at the
//! maximum. Write sequences ("ToSAT", "ToDXF"): same-parameter and the cap.
//! Untouched sub-shapes keep their TShape; every replacement enters the
//! history (a ShapeBuild_ReShape) that ProcessShape returns as its info and
//! MergeTransferInfo applies.
class XSAlgo_AlgoContainer : public Standard_Transient
{
  QRV_DEFINE_RTTI(XSAlgo_AlgoContainer, Standard_Transient)
public:
  XSAlgo_AlgoContainer() {}

  //! Prepares for a transfer (resets per-transfer state); nothing to do yet.
  virtual void PrepareForTransfer() const {}

  //! Processes theShape with the operator sequence named by the value of
  //! the static parameter theSequenceParam (a name that is no declared
  //! parameter is taken as the sequence's own name); the resource named by
  //! theResourceParam is not consulted, the sequences being compiled in.
  //! theInfo receives the history of the changes (a ShapeBuild_ReShape). thePrecision of 0 or less means 1e-7;
  //! tolerances never rise above theMaxTolerance. An unknown sequence name
  //! gives theShape unchanged and one warning to the default messenger; a
  //! failure inside a sequence, or a stop asked through theProgress, gives
  //! theShape with an empty history (curves already added to its edges
  //! stay). theIsNonManifold changes nothing: shells are fixed as they are.
  virtual TopoDS_Shape ProcessShape(const TopoDS_Shape& theShape,
                                    const Standard_Real thePrecision,
                                    const Standard_Real theMaxTolerance,
                                    const Standard_CString theResourceParam,
                                    const Standard_CString theSequenceParam,
                                    quorvane::handle<Standard_Transient>& theInfo,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr,
                                    const Standard_Boolean theIsNonManifold = Standard_False) const;

  //! Checks the pcurve of theEdge on theFace against the face's period
  //! window and its ends against the vertices (within thePrecision), and
  //! shifts it by whole periods (both pcurves of a seam when theIsSeam);
  //! a pcurve whose ends miss the vertices in every period is replaced by
  //! a projection of the 3D curve when one can be made. True when it was
  //! changed.
  virtual Standard_Boolean CheckPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                       const Standard_Real thePrecision, const Standard_Boolean theIsSeam) const;

  //! Replaces, in the shape results bound from item theFirstItem on, every
  //! shape the history theInfo says was replaced (a removed one by the
  //! null shape).
  virtual void MergeTransferInfo(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                 const quorvane::handle<Standard_Transient>& theInfo,
                                 const Standard_Integer theFirstItem = 1) const;
  //! The same for a writing process: the replaced shapes are mapped to the
  //! results of the shapes they replace.
  virtual void MergeTransferInfo(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                 const quorvane::handle<Standard_Transient>& theInfo) const;
};

#endif
