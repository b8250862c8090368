#ifndef AIS_RubberBand_HeaderFile
#define AIS_RubberBand_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Aspect_TypeOfLine.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Vec2.hxx>
#include <NCollection_Sequence.hxx>
#include <Quantity_Color.hxx>

//! The rectangle or lasso of a selection drag, drawn in window pixels
//! (2D transform persistence anchored at the top-left corner, y up as the
//! view gives it) in the top overlay, over everything else: an outline
//! with an optional translucent fill (a self-crossing lasso may be filled
//! only in part). It is never picked. Points come in window pixels (origin
//! at the top left, y down) and are flipped when drawn.
class AIS_RubberBand : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_RubberBand, AIS_InteractiveObject)
public:
  //! A white solid outline of width 1 without fill, closed.
  AIS_RubberBand();
  AIS_RubberBand(const Quantity_Color& theLineColor, Aspect_TypeOfLine theLineType,
                 Standard_Real theLineWidth = 1.0, Standard_Boolean theIsPolygonClosed = Standard_True);
  //! With a fill of that colour and transparency (0 opaque, 1 invisible).
  AIS_RubberBand(const Quantity_Color& theLineColor, Aspect_TypeOfLine theLineType,
                 const Quantity_Color& theFillColor, Standard_Real theTransparency = 1.0,
                 Standard_Real theLineWidth = 1.0, Standard_Boolean theIsPolygonClosed = Standard_True);
  ~AIS_RubberBand() override;

  //! Makes the band the rectangle between two corners (pixels).
  void SetRectangle(Standard_Integer theMinX, Standard_Integer theMinY,
                    Standard_Integer theMaxX, Standard_Integer theMaxY);
  //! Appends a lasso point (pixels).
  void AddPoint(const Graphic3d_Vec2i& thePoint);
  //! Drops the last point; nothing for an empty band.
  void RemoveLastPoint();
  const NCollection_Sequence<Graphic3d_Vec2i>& Points() const { return myPoints; }
  void ClearPoints() { myPoints.Clear(); }

  Quantity_Color LineColor() const;
  void SetLineColor(const Quantity_Color& theColor);
  Quantity_Color FillColor() const;
  void SetFillColor(const Quantity_Color& theColor);
  Standard_Real LineWidth() const;
  void SetLineWidth(Standard_Real theWidth);
  Aspect_TypeOfLine LineType() const;
  void SetLineType(Aspect_TypeOfLine theType);
  //! Transparency of the fill.
  Standard_Real FillTransparency() const;
  void SetFillTransparency(Standard_Real theValue);
  //! Switches the fill on or off.
  void SetFilling(Standard_Boolean theIsFilling);
  void SetFilling(const Quantity_Color& theColor, Standard_Real theTransparency);
  Standard_Boolean IsFilling() const;
  //! Whether the outline joins the last point to the first.
  Standard_Boolean IsPolygonClosed() const { return myIsPolygonClosed; }
  void SetPolygonClosed(Standard_Boolean theIsPolygonClosed) { myIsPolygonClosed = theIsPolygonClosed; }

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  //! Nothing: the band is not picked.
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! Fills the arrays from the points (flipped to the view's y up); false for fewer than two points.
  Standard_Boolean fillTriangles();

protected:
  NCollection_Sequence<Graphic3d_Vec2i> myPoints;
  quorvane::handle<Graphic3d_ArrayOfTriangles> myTriangles;
  quorvane::handle<Graphic3d_ArrayOfPolylines> myBorders;
  Standard_Boolean myIsPolygonClosed;
};

#endif
