#ifndef TDF_AttributeRecord_HeaderFile
#define TDF_AttributeRecord_HeaderFile

#include <TDF_Attribute.hxx>

#include <cstdint>
#include <memory>

//! State of an attribute at the start of one transaction level, kept until
//! that level is committed or aborted. Records chain to the state at the start
//! of outer levels that changed the attribute.
struct TDF_AttributeRecord
{
  //! Unique among the records of one data; tells stale entries of the
  //! touched lists from live ones.
  std::uint64_t                        Id = 0;
  //! The attribute's transaction before this record (the level of Previous, if any).
  Standard_Integer                     PrevTransaction = 0;
  //! False when the attribute was added at this level.
  bool                                 Existed = true;
  //! Whether it was valid (not forgotten) at the start of the level.
  bool                                 WasValid = true;
  //! Copy of the content at the start of the level; null while the content is unchanged.
  quorvane::handle<TDF_Attribute>      Content;
  std::unique_ptr<TDF_AttributeRecord> Previous;
};

#endif
