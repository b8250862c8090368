#ifndef DxfData_TransferContext_HeaderFile
#define DxfData_TransferContext_HeaderFile

#include "DxfData.h"
#include "DxfData_FontCache.h"

#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <ShapeExtend_Status.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>

class DxfSection_Model;
class DxfSection_Object;

//! The state of one DXF transfer: the process where records are bound to
//! their shapes, the translators' caches, the status word of the latest
//! step, and what the file's header fixes for the whole drawing.
class DxfData_TransferContext : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfData_TransferContext, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>> Map;

  //! New transient and finder processes.
  DxfData_TransferContext();
  //! A reading context on theProcess.
  explicit DxfData_TransferContext(const quorvane::handle<Transfer_TransientProcess>& theProcess);
  //! A writing context on theProcess.
  explicit DxfData_TransferContext(const quorvane::handle<Transfer_FinderProcess>& theProcess);

  //! True, with theShape set (maybe null), when a shape is bound to theRecord.
  bool HasTranslated(const quorvane::handle<DxfSection_Object>& theRecord, TopoDS_Shape& theShape) const;
  //! Binds theShape (maybe null) to theRecord; a second, different shape
  //! makes a list of the record's shapes.
  void SetTransferResult(const quorvane::handle<DxfSection_Object>& theRecord, const TopoDS_Shape& theShape);

  //! A fail on theRecord in the transient process (nothing without one).
  void AddFail(const quorvane::handle<DxfSection_Object>& theRecord, const char* theMessage) const;
  //! A warning on theRecord in the transient process (nothing without one).
  void AddWarning(const quorvane::handle<DxfSection_Object>& theRecord, const char* theMessage) const;

  //! Writing: true, with theRecord set, when a record is bound to theShape.
  bool HasTranslated(const TopoDS_Shape& theShape, quorvane::handle<DxfSection_Object>& theRecord) const;
  //! Writing: binds theRecord to theShape in the finder process (a null
  //! record binds nothing and keeps the shape's messages).
  void SetTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord);
  //! Writing: adds theRecord to the records bound to theShape.
  void AddTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord);
  //! Writing: binds theRecord to theShape and sets the status word to done;
  //! without a record, to failed with the fail "Shape was not written".
  void EndShape(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord);
  //! Writing: a fail on theShape in the finder process.
  void AddFail(const TopoDS_Shape& theShape, const char* theMessage) const;

  //! The record model the transient process reads; null without one.
  quorvane::handle<DxfSection_Model> Model() const;

  bool Status(const ShapeExtend_Status theStatus) const;
  void AddStatus(const ShapeExtend_Status theStatus);
  //! The ACIS version that goes with DxfVersion.
  int GetSATVersion() const;

public:
  quorvane::handle<Transfer_TransientProcess> TransientProcess;
  Map GeometryMap;
  Map AuxiliaryMap;
  quorvane::handle<Transfer_FinderProcess> FinderProcess;
  int StatusWord = 0;
  double UnitScale = 1.0;
  DxfData_CodePage CodePage = DxfData_CodePage_None;
  //! $DWGCODEPAGE as the header gives it; empty when absent.
  TCollection_AsciiString CodePageName;
  quorvane::handle<TCollection_HAsciiString> FontName = new TCollection_HAsciiString();
  int DxfVersion = 1021;
  //! Blocks whose translation is under way, innermost last: a block met
  //! again inside them inserts itself.
  NCollection_IndexedMap<quorvane::handle<Standard_Transient>> BlocksInProgress;
  //! Writing: sub-shapes met more than once in the root (same shape and location).
  NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> SharedShapes;
  //! Copies placed by inserts so far in the drawing.
  long long NbInsertCopies = 0;
  //! The fonts of the drawing's texts, each loaded once per transfer.
  quorvane::handle<DxfData_FontCache> Fonts = new DxfData_FontCache();
};

#endif
