#ifndef DxfControl_ActorRead_HeaderFile
#define DxfControl_ActorRead_HeaderFile

#include <Transfer_ActorOfTransientProcess.hxx>

class DxfData_TransferContext;
class DxfSection_Model;

//! The read actor of the DXF norm: a section (the ENTITIES section, the
//! reader's root) becomes the compound of its records' shapes, a single
//! record its own shape, with unit scale, code page and version from the
//! header.
class DxfControl_ActorRead : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(DxfControl_ActorRead, Transfer_ActorOfTransientProcess)
public:
  DxfControl_ActorRead() = default;

  //! True for a section and for a record that has a translator.
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;
  //! A shape binder, or the null result when nothing was made. A record
  //! whose translation fails is a fail on that record; the others go on.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;

  //! $MEASUREMENT: 1 metric (scale 1), any other integer inches (25.4).
  static void initMeasurementScale(const quorvane::handle<DxfData_TransferContext>& theContext,
                                   const quorvane::handle<DxfSection_Model>& theModel);
  //! $DWGCODEPAGE: the GBK and Big5 pages with their font.
  static void initCodePage(const quorvane::handle<DxfData_TransferContext>& theContext,
                           const quorvane::handle<DxfSection_Model>& theModel);
  //! $ACADVER: the digits after "AC"; an unreadable one keeps 1021 with a warning.
  static void initDXFVersion(const quorvane::handle<DxfData_TransferContext>& theContext,
                             const quorvane::handle<DxfSection_Model>& theModel);
  //! $INSUNITS: millimetres per drawing unit.
  static void initInsunitsScale(const quorvane::handle<DxfData_TransferContext>& theContext,
                                const quorvane::handle<DxfSection_Model>& theModel);
  //! Millimetres per unit of an $INSUNITS code; 1 for unknown codes.
  static double InsunitsFactor(const int theCode);
};

#endif
