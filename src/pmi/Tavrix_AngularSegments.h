#ifndef Tavrix_AngularSegments_HeaderFile
#define Tavrix_AngularSegments_HeaderFile

#include <Tavrix_LinearSegments.h>

//! The line geometry of an angular dimension: two extension lines from the
//! angle's vertex along its sides, the dimension arc about the vertex, its
//! arrows inside or outside the arc and, for text beyond a side, a straight
//! continuation of the arc towards the text. Fed with the vertex and one
//! point on each side (the base's first and second attachment points),
//! given directly or found on a cone, two straight edges or two faces.
class Tavrix_AngularSegments : public Tavrix_LinearSegments
{
  QRV_DEFINE_RTTI(Tavrix_AngularSegments, Tavrix_LinearSegments)
public:
  //! Chords of a whole dimension arc, and of each piece beside centred text.
  static constexpr int THE_ARC_CHORDS = 24;
  static constexpr int THE_PIECE_CHORDS = 12;

  Tavrix_AngularSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                         const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);

  void InitMiddle(const gp_Pnt& thePoint) { myCenter = thePoint; }
  //! The vertex first, then a point on each side.
  void Init(const gp_Pnt& theVertex, const gp_Pnt& theFirst, const gp_Pnt& theSecond);
  //! The full apex angle of one conical face (or a face of revolution of a
  //! straight line): two opposite points of one of its parallel circles.
  //! False, points unchanged, for anything else.
  bool Init(const TopoDS_Shape& theShape) override;
  //! The angle between two straight edges or two faces. False, points
  //! unchanged, for a null shape, a first shape neither edge nor face, a
  //! mixed pair, or shapes that make no angle.
  bool Init(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, bool theToUsePlane,
            const gp_Ax2& thePlane) override;

  //! From the vertex to the first (second) point; Standard_ConstructionError when they coincide.
  gp_Dir FirstDir() const;
  gp_Dir SecondDir() const;

  const gp_Pnt& Center() const { return myCenter; }
  const gp_Dir& FirstArcTangent() const { return myFirstArcTangent; }
  const gp_Dir& SecondArcTangent() const { return mySecondArcTangent; }
  const gp_Pnt& FirstArrowPoint() const { return myFirstArrowPoint; }
  const gp_Pnt& SecondArrowPoint() const { return mySecondArrowPoint; }
  //! The sides as the layout left them: exchanged when the text is beyond the second side.
  const gp_Dir& FirstDirection() const { return myFirstDirection; }
  const gp_Dir& SecondDirection() const { return mySecondDirection; }
  const gp_Pnt& FirstDimensionPoint() const { return myFirstDimPoint; }
  const gp_Pnt& SecondDimensionPoint() const { return mySecondDimPoint; }

  //! False for points that make no angle (silently), else a message for
  //! arc ends not computed or sides off the working plane.
  bool IsValid() override;
  //! Radius of the arc, side of the text, arrows inside or outside, the
  //! continuation to the text and the label's alignments.
  void RecalculateParams() override;
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) override;
  //! Null for an invalid layout, or with a message when the kernel refuses it.
  TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject) override;

protected:
  bool initTwoEdgesAngle(const TopoDS_Edge& theFirst, const TopoDS_Edge& theSecond, gp_Ax2& thePlane);
  bool initTwoFacesAngle(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond);
  bool initAngleBetweenPlanarFaces(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, gp_Pnt& theVertex,
                                   gp_Pnt& theFirstPoint, gp_Pnt& theSecondPoint);
  //! Fills the line and draws it (viewer) or builds it into theShape; nothing for a mode other than 0.
  void internalCompute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                       const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode, TopoDS_Shape& theShape);

private:
  //! Stores the three points when they make an angle.
  bool storePoints(const gp_Pnt& theVertex, const gp_Pnt& theFirst, const gp_Pnt& theSecond);
  //! The label's vertical alignment for the vertical placement; the radial pad of the text.
  double applyVerticalPlacement();
  //! The text point: the user's position brought into the plane, or the default one.
  gp_Pnt textPoint();
  //! The fitting test of text between the arrows; false for a text that does not fit.
  bool isTextFitting(double thePad) const;
  //! The continuation's signed length for text beyond a side.
  void computeSideOffset(const gp_Pnt& theText);
  //! The arc in chords from theFrom to theTo about the vertex; the last end anchored to theAnchor when given.
  void addArc(Tavrix_MultiLine& theLine, const gp_Dir& theFrom, double theAngle, int theChords,
              const gp_Pnt* theAnchor) const;
  //! The arrows and, for text beyond a side, the continuation and the tail; theEnd1, theEnd2 the arc's ends.
  void addArrows(Tavrix_MultiLine& theLine, const gp_Pnt& theEnd1, const gp_Pnt& theEnd2);

protected:
  gp_Pnt myCenter;
  gp_Dir myFirstArcTangent = gp::DX();
  gp_Dir mySecondArcTangent = gp::DX();
  gp_Pnt myFirstArrowPoint;
  gp_Pnt mySecondArrowPoint;
  gp_Dir myFirstDirection = gp::DX();
  gp_Dir mySecondDirection = gp::DX();
};

#endif
