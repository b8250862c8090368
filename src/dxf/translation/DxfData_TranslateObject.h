#ifndef DxfData_TranslateObject_HeaderFile
#define DxfData_TranslateObject_HeaderFile

#include "DxfData_TransferContext.h"

#include <NCollection_DataMap.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Dir.hxx>

class DxfSection_Object;

//! Base and registry of the translators from DXF records to kernel
//! geometry and shapes. Translators keep no state: one object serves every
//! record of its type(s), and what belongs to a transfer is in the context.
class DxfData_TranslateObject : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfData_TranslateObject, Standard_Transient)
public:
  typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> Registry;

  //! Binds theTool under the name of theType; true when the name was free.
  static bool RegisterTool(const quorvane::handle<Standard_Type>& theType,
                           const quorvane::handle<DxfData_TranslateObject>& theTool);
  //! Removes the binding of theType's name; true when there was one.
  static bool UnRegisterTool(const quorvane::handle<Standard_Type>& theType);
  //! The translator of theType, or with theWithParents of its nearest
  //! registered ancestor; null when there is none.
  static quorvane::handle<DxfData_TranslateObject> FindTool(const quorvane::handle<Standard_Type>& theType,
                                                            const bool theWithParents);
  //! The registry, made on first use with the translators of this component.
  static Registry& GetRegistry();

  //! The shape of a geometry list: points as vertices (edges along the
  //! extrusion when thick), curves as one edge or one repaired wire (a prism
  //! when thick); a compound when there are several shapes.
  static TopoDS_Shape GeomToShape(const quorvane::handle<TColStd_HSequenceOfTransient>& theGeometry,
                                  const double theThickness, const gp_Dir& theExtrusion);

  //! The record's points and curves in world coordinates and model units,
  //! with its scaled thickness and extrusion direction.
  virtual quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(
    const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
    double& theThickness, gp_Dir& theExtrusion) = 0;

  //! The record's shape, bound to the record; a record bound before gives
  //! its shape again. A kernel failure is a fail on the record and a null
  //! shape: the transfer goes on with the next record.
  virtual TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                 const quorvane::handle<DxfSection_Object>& theRecord);

  //! MakeShape of the record's translator; a null shape for a record
  //! without one. Kernel failures of translators that make their shapes
  //! themselves are caught here too: a fail on the record, a null shape
  //! bound to it.
  static TopoDS_Shape TranslateRecord(const quorvane::handle<DxfData_TransferContext>& theContext,
                                      const quorvane::handle<DxfSection_Object>& theRecord);

  //! The opening of a translation: clears the context's status word and
  //! gives theRecord as a T; null, with the status FAIL1, when it is none.
  template <class T>
  static quorvane::handle<T> StartRecord(const quorvane::handle<DxfData_TransferContext>& theContext,
                                         const quorvane::handle<DxfSection_Object>& theRecord)
  {
    theContext->StatusWord = 0;
    quorvane::handle<T> aRecord = quorvane::handle<T>::DownCast(theRecord);
    if (aRecord.IsNull())
      theContext->AddStatus(ShapeExtend_FAIL1);
    return aRecord;
  }

  //! The unit direction of theVector; (0, 0, 1) when it is zero or not finite.
  static gp_Dir SafeDirection(const gp_XYZ& theVector);
  //! A unit direction of theVector; (0, 0, 1) with a warning on theRecord
  //! when it is zero or not finite.
  static gp_Dir ExtrusionOf(const quorvane::handle<DxfData_TransferContext>& theContext,
                            const quorvane::handle<DxfSection_Object>& theRecord, const gp_XYZ& theVector);
};

#endif
