#ifndef VelkPointPrs_HeaderFile
#define VelkPointPrs_HeaderFile

#include <VelkSynchronizablePresentation.h>

#include <AIS_Point.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_MarkerImage.hxx>

//! A point drawn with a marker image made in code and sized to the screen
//! resolution (the rotation-centre markers). Infinite (never in boxes or
//! fits), white, not selectable. The position is the kernel point's
//! component.
class VelkPointPrs : public AIS_Point, public VelkSynchronizablePresentation
{
  QRV_DEFINE_RTTI(VelkPointPrs, AIS_Point)
public:
  //! Which marker image is made.
  enum PointStyle : int
  {
    PointStyle_Square = 0, //!< a white square in a black frame
    PointStyle_Corners = 1 //!< four white dots at the corners of a square
  };

  //! At the origin, display mode 0, infinite, point aspect WHITE scale 1.
  explicit VelkPointPrs(PointStyle theStyle);
  ~VelkPointPrs() override;

  //! RGBA image (transparent black around): Square: a = max(1, int(3 s)),
  //! b = max(1, int(s)), n = a + 2b, (n + 4)^2 pixels, the a x a white square
  //! in a black frame b wide with a 2-pixel margin; Corners: a = max(1,
  //! int(3 s)), b = 2 int(s) (2 when 0), (a + b + 4)^2 pixels, white at
  //! (1, 1), (1, m), (m, m), (m, 1), m = a + b + 2. Null for other styles.
  quorvane::handle<Graphic3d_MarkerImage> markerImage(float theScale) const;

  //! With the application's default style as parent drawer: a new marker
  //! image when the scale (resolution / 96 x render resolution scale)
  //! changed, marker type user-defined, aspects synchronised.
  void UpdateAspects() override;

  PointStyle Style() const { return myStyle; }

protected:
  //! Mode 0: the infinite structure with the one vertex at the point.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

protected:
  quorvane::handle<Graphic3d_ArrayOfPoints> myPoints;
  PointStyle myStyle;
  float myMarkerScale; //!< the scale the current image was made for
};

#endif
