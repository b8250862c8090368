#ifndef GC_MakeCylindricalSurface_HeaderFile
#define GC_MakeCylindricalSurface_HeaderFile

#include <GC_Root.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Circ.hxx>

//! A Geom_CylindricalSurface; not done for a negative radius.
class GC_MakeCylindricalSurface : public GC_Root
{
public:
  GC_MakeCylindricalSurface(const gp_Ax2& theA2, const Standard_Real theRadius);
  explicit GC_MakeCylindricalSurface(const gp_Cylinder& theC);
  //! Coaxial with theCyl, through thePoint.
  GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const gp_Pnt& thePoint);
  //! Coaxial with theCyl, radius grown by theDist.
  GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const Standard_Real theDist);
  GC_MakeCylindricalSurface(const gp_Ax1& theAxis, const Standard_Real theRadius);
  //! The cylinder through theCirc along its normal: the circle's placement, u = 0 on its X axis.
  explicit GC_MakeCylindricalSurface(const gp_Circ& theCirc);

  //! The result; StdFail_NotDone "GC_MakeCylindricalSurface::Value() - not done" when not done.
  const quorvane::handle<Geom_CylindricalSurface>& Value() const;
  operator const quorvane::handle<Geom_CylindricalSurface>&() const { return Value(); }

private:
  quorvane::handle<Geom_CylindricalSurface> myResult;
};

#endif
