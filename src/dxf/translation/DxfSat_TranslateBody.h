#ifndef DxfSat_TranslateBody_HeaderFile
#define DxfSat_TranslateBody_HeaderFile

#include "DxfData_TranslateObject.h"

class AcisData_AcisModel;
class DxfEnt_Body;

//! BODY, REGION, 3DSOLID and SURFACE records: the bodies of their embedded
//! ACIS data (the record's text, or the ACDSRECORD of their handle) as
//! solids, shells and faces.
class DxfSat_TranslateBody : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfSat_TranslateBody, DxfData_TranslateObject)
public:
  //! No curve geometry: a fail on the record and a null list.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The ACIS model of theBody: its own, else the one read from the
  //! ACDSRECORD with its handle and "ASM_Data"; null when there is none.
  static quorvane::handle<AcisData_AcisModel> AcisModelOf(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                          const quorvane::handle<DxfEnt_Body>& theBody);
};

#endif
