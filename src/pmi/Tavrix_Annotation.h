#ifndef Tavrix_Annotation_HeaderFile
#define Tavrix_Annotation_HeaderFile

#include <Tavrix_AnnotationT.h>
#include <Tavrix_Presentation.h>

//! The base of datums, datum targets and geometric tolerances in the view:
//! a frame joined to the model by one leader ending on a point of a shape,
//! or placed between two shapes by the lines of a linear dimension. The
//! subclasses make the frame and the leader; the base places them, turns
//! them towards the viewer and draws them.
class Tavrix_Annotation : public Tavrix_AnnotationT<Tavrix_Presentation>
{
  QRV_DEFINE_RTTI(Tavrix_Annotation, Tavrix_Presentation)
public:
  //! The leader's end on a point of theShape; the frame stays. False, with
  //! one message and an invalid object, for a shape that offers no point.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  using Tavrix_AnnotationT<Tavrix_Presentation>::SetPosition;

  void SetColor(const Quantity_Color& theColor) override { setColor(theColor); }
  //! Turns the plane to face the viewer (the world axis nearest the viewer
  //! when it is more than 1.1 rad off) and its X direction a quarter turn
  //! when it is more than 1.1 rad off the screen's horizontal either way;
  //! whether it turned. False for a view whose up direction is along its
  //! view direction.
  bool SetOrientation(const quorvane::handle<V3d_View>& theView) override;

  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;

protected:
  //! No frame and no lines yet; the text position counts as given.
  explicit Tavrix_Annotation(const TCollection_AsciiString& theName);
  //! theArrow (when there is one) draws with the drawer's line aspect itself.
  void drawWithLineAspect(const quorvane::handle<Prs3d_ArrowAspect>& theArrow) const;
};

#endif
