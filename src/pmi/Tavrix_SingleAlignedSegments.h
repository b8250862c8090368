#ifndef Tavrix_SingleAlignedSegments_HeaderFile
#define Tavrix_SingleAlignedSegments_HeaderFile

#include <Tavrix_Segments.h>
#include <Tavrix_TypeOfArrow.h>

class Tavrix_Arrow;

//! The leader of a note whose text is aligned along a direction: a straight
//! line from the attachment point to the label's origin, an optional arrow
//! or dot at the attachment point, and an underline under the text. Drawn
//! through a multi-line; builds no shapes.
class Tavrix_SingleAlignedSegments : public Tavrix_Segments
{
  QRV_DEFINE_RTTI(Tavrix_SingleAlignedSegments, Tavrix_Segments)
public:
  Tavrix_SingleAlignedSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                               const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);

  void SetTypeOfArrow(Tavrix_TypeOfArrow theKind) { myArrowKind = theKind; }
  Tavrix_TypeOfArrow TypeOfArrow() const { return myArrowKind; }
  const gp_Pnt& AttachmentPoint() const { return myAttachmentPoint; }
  void SetAttachmentPoint(const gp_Pnt& thePoint) override { myAttachmentPoint = thePoint; }

  bool IsValid() override { return true; }
  //! thePoint brought onto the line through the attachment point along the extension alignment.
  gp_Pnt LocateText(const gp_Pnt& thePoint) const override;
  //! The label's alignments; the side of a placed text along the text direction.
  void RecalculateParams() override;
  //! Nothing for a negative mode, or a label origin on the attachment point.
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) override;
  TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>&) override { return TopoDS_Shape(); }

protected:
  //! A new arrow or dot; null for any other kind.
  quorvane::handle<Tavrix_Arrow> arrow(Tavrix_TypeOfArrow theKind) const;

private:
  gp_Pnt myAttachmentPoint;
  Tavrix_TypeOfArrow myArrowKind = Tavrix_TOA_None;
};

#endif
