#ifndef Tavrix_SingleSegments_HeaderFile
#define Tavrix_SingleSegments_HeaderFile

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <Tavrix_Arrow.h>
#include <Tavrix_Segments.h>
#include <Tavrix_TypeOfArrow.h>
#include <Tavrix_TypeOfLineAttachment.h>
#include <Tavrix_TypeOfMarker.h>

//! The one leader of a datum, datum target, geometric tolerance, radial
//! dimension or plain note: from the label point nearest the attachment
//! point, optionally along a short reference segment leaving the frame
//! (with an all-around or all-over marker at its end), to the attachment
//! point, where a terminator sits. The viewer drawing is a renderer
//! element that builds the leader every frame
//! (Tavrix_SingleSegments::Tavrix_Dynamic), so that a label of constant
//! screen size still points at its model-space target; shape mode builds
//! edges, wires and the terminator's outline.
class Tavrix_SingleSegments : public Tavrix_Segments
{
  QRV_DEFINE_RTTI(Tavrix_SingleSegments, Tavrix_Segments)
public:
  class Tavrix_Dynamic;

  //! The marker circles' radii, in model units or pixels as the leader is drawn.
  static constexpr double THE_INNER_MARKER_RADIUS = 3.0;
  static constexpr double THE_OUTER_MARKER_RADIUS = 5.0;

  Tavrix_SingleSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                        const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);
  ~Tavrix_SingleSegments() override;

  //! Chooses the terminator (kept when one of the kind is there; a dot or
  //! triangle counts as an arrow). A datum triangle takes theDirection.
  //! With theToUseArrowLength, a non-zero reference segment of an existing
  //! terminator becomes the arrow length; Standard_OutOfRange when that is negative.
  void SetArrow(Tavrix_TypeOfArrow theKind, const gp_Dir& theDirection, bool theToUseArrowLength);
  //! Standard_OutOfRange for a negative length, which is not stored.
  void SetReferenceSegmentLength(double theLength);
  void SetTypeOfMarker(Tavrix_TypeOfMarker theMarker) { myMarker = theMarker; }
  void SetTypeOfLineAttachment(Tavrix_TypeOfLineAttachment theType) { myLineAttachment = theType; }
  const gp_Pnt& AttachmentPoint() const { return myAttachmentPoint; }
  void SetAttachmentPoint(const gp_Pnt& thePoint) override { myAttachmentPoint = thePoint; }

  const quorvane::handle<Tavrix_Arrow>& Arrow() const { return myArrow; }
  double ReferenceSegmentLength() const { return myReferenceLength; }
  Tavrix_TypeOfMarker TypeOfMarker() const { return myMarker; }
  Tavrix_TypeOfLineAttachment TypeOfLineAttachment() const { return myLineAttachment; }
  const quorvane::handle<TColgp_HArray1OfPnt>& LabelAttachmentPoints() const { return myLabelPoints; }

  //! Label attachment points exist.
  bool IsValid() override;
  void RecalculateParams() override {}
  //! Installs the renderer element in the structure's current group; the mode is not looked at.
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) override;
  TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject) override;
  //! The leader, its terminator and marker in one compound; null when
  //! nothing is to be built, or with a message when the kernel refuses it.
  virtual TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject, const gp_Ax2& thePlane);

  //! The label point nearest theAttachment (the earlier on ties); false when there is none or it is on the attachment.
  static bool NearestLabelPoint(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theAttachment,
                                gp_Pnt& theNearest);
  //! The reference segment's direction: from the middle of the first and
  //! third label point (second, with fewer than three) through theStart.
  static gp_Dir ReferenceDirection(const TColgp_HArray1OfPnt& thePoints, const gp_Pnt& theStart);
  //! The marker as one polyline about theCentre in the plane; null for no marker.
  static quorvane::handle<Graphic3d_ArrayOfPolylines> MarkerPolyline(Tavrix_TypeOfMarker theMarker,
                                                                   const gp_Pnt& theCentre, const gp_Ax2& thePlane);

protected:
  void internalCompute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                       const quorvane::handle<Graphic3d_Structure>& theStructure, TopoDS_Shape& theShape);

private:
  TopoDS_Shape buildShape(const gp_Ax2& thePlane);

private:
  gp_Pnt myAttachmentPoint;
  Tavrix_TypeOfMarker myMarker = Tavrix_TOM_None;
  double myReferenceLength = 0.0;
  Tavrix_TypeOfLineAttachment myLineAttachment = Tavrix_TOLA_LeftRight;
  quorvane::handle<TColgp_HArray1OfPnt> myLabelPoints;
  quorvane::handle<Tavrix_Arrow> myArrow;
};

#endif
