#ifndef Select3D_SensitiveCurve_HeaderFile
#define Select3D_SensitiveCurve_HeaderFile

#include <Select3D_SensitivePoly.hxx>

//! A pickable curve, given by points along it (an edge's polygon).
class Select3D_SensitiveCurve : public Select3D_SensitivePoly
{
public:
  Select3D_SensitiveCurve(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                          const TColgp_Array1OfPnt& thePoints)
  : Select3D_SensitivePoly(theOwnerId, thePoints, thePoints.Length() > 8)
  {
  }
  Select3D_SensitiveCurve(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                          const quorvane::handle<TColgp_HArray1OfPnt>& thePoints)
  : Select3D_SensitivePoly(theOwnerId, thePoints, !thePoints.IsNull() && thePoints->Length() > 8)
  {
  }

  quorvane::handle<Select3D_SensitiveEntity> GetConnected() override
  {
    quorvane::handle<TColgp_HArray1OfPnt> aPnts;
    Points3D(aPnts);
    quorvane::handle<Select3D_SensitiveCurve> aCopy = new Select3D_SensitiveCurve(myOwnerId, aPnts);
    aCopy->SetSensitivityFactor(mySFactor);
    return aCopy;
  }

  QRV_DEFINE_RTTI(Select3D_SensitiveCurve, Select3D_SensitivePoly)
};

#endif
