#ifndef Tavrix_LinearSegments_HeaderFile
#define Tavrix_LinearSegments_HeaderFile

#include <Tavrix_MultiLine.h>
#include <Tavrix_Segments.h>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

//! The line geometry of a linear dimension: from two attachment points in
//! the working plane, the layout (extension direction, flyout, text place,
//! arrows inside or outside) and its drawing: two extension lines, the
//! dimension line, a continuation to text placed beyond an end with a
//! shelf under it, and two arrows.
class Tavrix_LinearSegments : public Tavrix_Segments
{
  QRV_DEFINE_RTTI(Tavrix_LinearSegments, Tavrix_Segments)
public:
  Tavrix_LinearSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                        const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);

  void Init(const gp_Pnt& theFirst, const gp_Pnt& theSecond, const gp_Ax2& thePlane);
  void InitFirst(const gp_Pnt& thePoint) { myFirstPoint = thePoint; }
  void InitSecond(const gp_Pnt& thePoint) { mySecondPoint = thePoint; }
  //! Attachment points between two shapes (vertex, edge or face in any
  //! pairing; otherwise their minimum distance) and the working plane:
  //! thePlane when theToUsePlane and it holds the points, else one computed.
  //! False, plane unchanged, when no two distinct points are found.
  virtual bool Init(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, bool theToUsePlane,
                    const gp_Ax2& thePlane);
  //! The ends of one edge of finite range; false for anything else or a closed edge.
  virtual bool Init(const TopoDS_Shape& theEdge);
  //! A working plane holding the points, through the current one's
  //! location, preferring one that also holds theDirection.
  virtual gp_Ax2 computePlane(const gp_Dir& theDirection);
  virtual void SetFirstPoint(const gp_Pnt& thePoint) { InitFirst(thePoint); }
  virtual void SetSecondPoint(const gp_Pnt& thePoint) { InitSecond(thePoint); }

  const gp_Pnt& FirstPoint() const { return myFirstPoint; }
  const gp_Pnt& SecondPoint() const { return mySecondPoint; }
  int HorizontalTextPlacement() const { return myHorizontalTextPlacement; }
  bool IsTextOnAttachmentLine() const { return myIsTextOnAttachmentLine; }
  void SetTextOnAttachmentLine(bool theIsOn) { myIsTextOnAttachmentLine = theIsOn; }
  bool IsDimensionLineDrawn() const { return myIsDimensionLineDrawn; }
  void SetDimensionLineDrawn(bool theIsDrawn) { myIsDimensionLineDrawn = theIsDrawn; }
  double Flyout() const { return myFlyout; }
  double TextOffset() const { return myTextOffset; }
  double ComputedTextOffset() const { return myComputedTextOffset; }
  bool IsArrowsOutside() const { return myIsArrowsOutside; }
  const gp_Dir& ExtensionDirection() const { return myExtensionDirection; }
  const gp_Dir& TextDirection() const { return myTextDirection; }

  //! The points the arrows sit at: the attachment points levelled and moved by the flyout.
  void ArrowPoints(gp_Pnt& theFirst, gp_Pnt& theSecond) const;
  //! The text anchor.
  gp_Pnt PlaceText() const;

  //! Checks the points and the computed layout; a message for each fault but invalid points.
  bool IsValid() override;
  //! Nothing for a negative mode or an invalid layout.
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) override;
  //! Null for an invalid layout.
  TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject) override;
  //! Origin at the text anchor, main direction the normal, X the text direction.
  void PlaceText(gp_Ax2& theAxes) override;
  //! The layout from the points and the settings; stops with a message on
  //! points that are invalid (too close, not finite) or off the plane.
  void RecalculateParams() override;

protected:
  //! The label's width with its padding; 0 without label.
  double labelWidth() const;
  //! The label's horizontal alignment, when the label lets the lines decide it.
  void setLabelAlignment(int theAlignment);
  //! Fills the multi-line; the attachment and arrow points drawn.
  void buildLines(gp_Pnt& theFirst, gp_Pnt& theSecond, gp_Pnt& theFirstArrow, gp_Pnt& theSecondArrow);

  //! The first of XOY, YOZ and ZOX holding the points, else the plane
  //! through the origin holding them whose normal is +Z made perpendicular.
  gp_Ax2 computePlane() const;
  //! The closest pair of the kernel's minimum distance solutions; with
  //! theToCheck, whether they are distinct. False, outputs unchanged, when
  //! the kernel finds none.
  static bool getMinimumDistancePoints(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, gp_Pnt& theOnFirst,
                                       gp_Pnt& theOnSecond, bool theToCheck);
  //! Status of the shape cases: 0 not handled (minimum distance), 1 points found, 3 failed.
  int initVertexShapeLength(const TopoDS_Vertex& theVertex, const TopoDS_Shape& theShape);
  int initEdgeShapeLength(const TopoDS_Edge& theEdge, const TopoDS_Shape& theShape, bool theToUsePlane,
                          const gp_Ax2& thePlane);
  int initFaceFaceLength(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond);

private:
  //! Two edges that are neither parallel lines nor parallel circles.
  int initEdgeEdgeLength(const TopoDS_Edge& theFirst, const TopoDS_Edge& theSecond, bool theToUsePlane,
                         const gp_Ax2& thePlane);
  //! Extension direction from the settings' alignment projected into the plane.
  gp_Dir projectExtensionAlignment() const;
  //! Directions, levelled offsets and dimension line points; false with a message when not possible.
  bool computeDirections(gp_Pnt& theTextPoint);
  //! The text placement beyond an end (0 or 2) and its offsets.
  void placeBeyondEnd(const gp_Pnt& theTextPoint, double theLength);

protected:
  gp_Pnt myFirstPoint;
  gp_Pnt mySecondPoint;
  double myTextOffset = 0.0;
  double myFlyout = 0.0;
  bool myIsTextOnAttachmentLine = false;
  bool myIsDimensionLineDrawn = true;
  gp_Pnt myFirstDimPoint;
  gp_Pnt mySecondDimPoint;
  double myFirstExtensionOffset = 0.0;
  double mySecondExtensionOffset = 0.0;
  double myComputedTextOffset = 0.0;
  gp_Dir myNormalDirection = gp::DZ();
  gp_Dir myExtensionDirection = gp::DX();
  gp_Dir myTextDirection = gp::DY();
  bool myIsArrowsOutside = false;
  int myVerticalTextPlacement = 1;
  int myHorizontalTextPlacement = 1;
};

#endif
