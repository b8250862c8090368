#ifndef DxfData_MakeShape_HeaderFile
#define DxfData_MakeShape_HeaderFile

#include "DxfData_MakeObject.h"

//! The dispatcher of the writing direction: a shape goes to the writer of
//! its kind; compounds, shared shapes and geometry lists become blocks
//! placed by inserts, as does a shape whose writer made nothing (through
//! its sub-shapes).
class DxfData_MakeShape : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakeShape, DxfData_MakeObject)
public:
  //! The record that stands for theShape where the caller puts it; null with
  //! the fail "Shape was not written" when nothing of it could be written.
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;
  //! theTool's record of theShape; a kernel failure is no record, with the
  //! fail "Shape was not written" on the shape, instead of the end of the export.
  static quorvane::handle<DxfSection_Object> TranslateGuarded(const quorvane::handle<DxfData_MakeObject>& theTool,
                                                              const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const TopoDS_Shape& theShape);

  //! The record of a geometry, or the INSERT of a block for a list of them.
  quorvane::handle<DxfSection_Object> TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                        const quorvane::handle<Standard_Transient>& theGeometry) override;
};

#endif
