#ifndef Tavrix_RectBound_HeaderFile
#define Tavrix_RectBound_HeaderFile

#include <Tavrix_Bound.h>

//! The bound of a rectangular frame, possibly with rounded corners and
//! several rows: corner leaders touch the rounded outline, first-row
//! leaders the middle of the first row.
class Tavrix_RectBound : public Tavrix_Bound
{
  QRV_DEFINE_RTTI(Tavrix_RectBound, Tavrix_Bound)
public:
  //! The base's corners and sizes; corner radius 0, one row as high as the frame.
  void Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth, float theHeight,
            float theTextWidth, float theTextHeight) override;
  quorvane::handle<TColgp_HArray1OfPnt> GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const override;
  gp_Pnt Left() const override;
  gp_Pnt Top() const override;
  gp_Pnt Right() const override;
  gp_Pnt Bottom() const override;

public:
  float myCornerRadius = 0.0f;
  float myRowHeight = 0.0f;
};

#endif
