#ifndef Tavrix_Dimension_HeaderFile
#define Tavrix_Dimension_HeaderFile

#include <Tavrix_Presentation.h>
#include <Tavrix_TypeOfDimension.h>
#include <TopoDS_Edge.hxx>
#include <gp_Circ.hxx>


//! The base of the dimensions shown in the view (linear, thickness, angular,
//! radial): a PMI presentation whose label is a dimension label holding the
//! dimension type, with the text position it was given or last computed.
//! Subclasses make the lines and bring the layout up to date.
class Tavrix_Dimension : public Tavrix_Presentation
{
  QRV_DEFINE_RTTI(Tavrix_Dimension, Tavrix_Presentation)
public:
  //! The type of the dimension label; -1 when the label is no dimension label.
  Tavrix_TypeOfDimension TypeOfDimension() const;
  //! Stored as given (no check) and the label marked; the caller redisplays.
  void SetTypeOfDimension(Tavrix_TypeOfDimension theType);

  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;
  void SetColor(const Quantity_Color& theColor) override { setColor(theColor); }
  //! Never projected here: subclasses that project do it before.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  //! The given text position, or, while none was given, the label origin
  //! the lines place (the stored position is left as it is).
  const gp_Pnt& TextPosition() const override;
  //! Laid out afresh, and a label with a type.
  bool IsValid() override;
  //! Leaves both points as they are.
  virtual void ArrowPoints(gp_Pnt&, gp_Pnt&) {}
  //! The XOY axes whatever the direction.
  virtual gp_Ax2 computePlane(const gp_Dir&) { return gp_Ax2(); }

  //! A circle, or an ellipse whose radii differ by less than 1e-7 as the
  //! circle of its minor radius, with the edge's parameter range.
  static bool CircleFromEdge(const TopoDS_Edge& theEdge, gp_Circ& theCircle, double& theFirst, double& theLast);

protected:
  Tavrix_Dimension(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType, bool theIsTwoAttachment,
                   const gp_Ax2& thePlane);

  //! Arrows and point markers of their own take the colour of the lines.
  void updateAspects() override;


  //! The first steps of the subclasses' recalculation: false when nothing
  //! changed (flag clear, same resolution) or the label has no viewer text
  //! manager; else the manager's resolution is recorded and true.
  bool toRecalculate();
  //! The last steps: the lines' placement result copied, the changed flag
  //! cleared, and the label anchor set from the text placement.
  void finishRecalculation(int thePlacementResult);

public:
  //! The type of a dimension label; -1 for another label or none.
  static Tavrix_TypeOfDimension TypeOf(const quorvane::handle<Tavrix_Label>& theLabel);
  //! theGiven while a position was given or the lines are no linear ones;
  //! else the label origin the lines place, stored in thePlaced.
  static const gp_Pnt& PlacedTextPosition(const Tavrix_PrsBase& theObject, const gp_Pnt& theGiven, gp_Pnt& thePlaced);
  //! The placement result stored, the changed flag cleared, the label anchor from the text placement.
  static void FinishRecalculation(const Tavrix_PrsBase& theObject, int thePlacementResult);
  //! The label anchor of a text placement: 0 gives 2, 1 gives 1, 2 and 3 give 0; false for others.
  static bool LabelAnchor(int thePlacement, int& theAnchor);

protected:
  gp_Pnt myTextPosition;

private:
  mutable gp_Pnt myPlacedPosition;
};

#endif
