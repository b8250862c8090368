#ifndef Tavrix_CircleBound_HeaderFile
#define Tavrix_CircleBound_HeaderFile

#include <Tavrix_Bound.h>

//! The bound of a round frame: the circle centred on the measured
//! rectangle and passing through its corners.
class Tavrix_CircleBound : public Tavrix_Bound
{
  QRV_DEFINE_RTTI(Tavrix_CircleBound, Tavrix_Bound)
public:
  //! The base's corners and sizes; the radius is half the diagonal.
  void Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth, float theHeight,
            float theTextWidth, float theTextHeight) override;
  quorvane::handle<TColgp_HArray1OfPnt> GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const override;
  //! The points of the circle on the axes through its centre.
  gp_Pnt Left() const override;
  gp_Pnt Top() const override;
  gp_Pnt Right() const override;
  gp_Pnt Bottom() const override;

  gp_Pnt Centre() const { return gp_Pnt((myTopLeft.XYZ() + myBottomRight.XYZ()) * 0.5); }

public:
  float myRadius = 0.0f;
};

#endif
