#ifndef DxfData_TranslateBlock_HeaderFile
#define DxfData_TranslateBlock_HeaderFile

#include "DxfData_TranslateObject.h"

#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

class DxfEnt_Insert;
class DxfSection_Block;

//! BLOCK records: the compound of their entities' shapes, bound to the
//! block and shared by every insert of it.
class DxfData_TranslateBlock : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateBlock, DxfData_TranslateObject)
public:
  //! Blocks nest at most this deep through their inserts.
  static constexpr int THE_MAX_NESTING = 64;

  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! False, with a fail on theReference, when theBlock is being translated
  //! already (it inserts itself) or blocks nest too deep; otherwise theBlock
  //! is entered and must be left with leaveBlock.
  static bool EnterBlock(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Block>& theBlock,
                         const quorvane::handle<DxfSection_Object>& theReference);
  static void LeaveBlock(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Block>& theBlock);
};

//! INSERT records: placed copies of their block's shape, arrays included.
class DxfData_TranslateInsert : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateInsert, DxfData_TranslateObject)
public:
  //! Copies placed by the inserts of one drawing at most.
  static constexpr long long THE_MAX_COPIES = 1000000;

  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The placement of theInsert: the similarity theTrsf and the general
  //! theGTrsf (the block's base point theBase goes to the insertion point);
  //! true when the insert is affine and needs theGTrsf.
  static bool MakeInsertTransformation(const quorvane::handle<DxfData_TransferContext>& theContext,
                                       const quorvane::handle<DxfEnt_Insert>& theInsert, const gp_XYZ& theBase,
                                       gp_Trsf& theTrsf, gp_GTrsf& theGTrsf);
  //! The offsets of the insert's array copies, row by row, through the
  //! linear part of theGTrsf; empty for a negative count.
  static NCollection_Sequence<gp_Vec> ArrayOffsets(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                   const quorvane::handle<DxfEnt_Insert>& theInsert,
                                                   const gp_GTrsf& theGTrsf);
  //! The block's entity shapes through theGTrsf (nested inserts with their
  //! own placements and arrays composed with it), each bound again to its
  //! record.
  static TopoDS_Shape TransformBlockContent(const quorvane::handle<DxfSection_Block>& theBlock, const gp_GTrsf& theGTrsf,
                                            const quorvane::handle<DxfData_TransferContext>& theContext);
};

//! DIMENSION records: the drawing of their dimension block, moved to the
//! record's insertion point or turned into its entity system.
class DxfData_TranslateDimension : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateDimension, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;
};

#endif
