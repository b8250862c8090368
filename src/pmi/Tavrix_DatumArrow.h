#ifndef Tavrix_DatumArrow_HeaderFile
#define Tavrix_DatumArrow_HeaderFile

#include <Tavrix_Arrow.h>

//! The filled datum feature triangle: its base sits on the feature, its
//! apex, where the leader leaves, one arrow length away along its axis.
//! The axis is the datum direction when that lies in the plane, else the
//! plane's X or Y direction nearest the leader; it is turned towards the leader.
class Tavrix_DatumArrow : public Tavrix_Arrow
{
  QRV_DEFINE_RTTI(Tavrix_DatumArrow, Tavrix_Arrow)
public:
  Tavrix_DatumArrow(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                    const gp_Dir& theDirection);

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane, const gp_Pnt& thePoint,
              const gp_Dir& theDirection, const NCollection_Mat4<float>& theMatrix,
              const quorvane::handle<Tavrix_SelectionGeometry>& theSelection, bool theIsPersistent) override;
  //! The closed outline base corner 1, apex, base corner 2.
  TopoDS_Shape BuildShape(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection) override;
  //! The apex.
  gp_Pnt LineAttachPoint(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection) const override;

  void SetDirection(const gp_Dir& theDirection)
  {
    myDirection = theDirection;
    myIsDirectionSet = true;
  }
  //! The triangle's axis before it is turned towards the leader.
  gp_Dir getDirection(const gp_Ax2& thePlane, const gp_Dir& theDirection) const;
  //! The base corners and the apex.
  void computeDatumArrowProp(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection,
                             gp_Pnt& theFirst, gp_Pnt& theSecond, gp_Pnt& theApex);

private:
  gp_Dir myDirection;
  bool myIsDirectionSet;
};

#endif
