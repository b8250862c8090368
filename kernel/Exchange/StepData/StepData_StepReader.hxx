#ifndef StepData_StepReader_HeaderFile
#define StepData_StepReader_HeaderFile

#include <Interface_Check.hxx>
#include <StepData_StepModel.hxx>

#include <istream>

//! Parses a STEP exchange file (clear text encoding) into a model: the
//! header section into the model's header, each DATA instance into a
//! StepData_Entity numbered in file order, references resolved after the
//! last section (any instance order).
//!
//! A stream is read in one streaming pass over a buffered read; a file is
//! mapped and its DATA section read in pieces on the thread pool, joined
//! into the model the single pass would make. No second copy of the file;
//! numbers through std::from_chars, whatever the locale. Strings may run
//! over lines; '' and \\ and the escapes \S\, \P?\, \X\, \X2\, \X4\ are
//! decoded to UTF-8, other bytes above 127 stay raw for the header's code
//! page. Lists nest at most 64 deep.
//!
//! A fault inside one instance (unterminated string, missing ";", duplicate
//! id, bad escape, non-finite real, integer overflow, nesting too deep) is
//! a fail on that instance, which is skipped; the rest is read. A reference
//! to an id no instance has is a fail too; the referring instance is kept
//! with a null entity in that field, so translators skip what needs it.
//! No DATA section, a truncated file or bytes that are no STEP text make
//! the whole read fail, the message naming the byte offset.
class StepData_StepReader
{
public:
  //! Deepest nesting of lists accepted inside one parameter.
  static constexpr Standard_Integer THE_MAX_DEPTH = 64;
  //! Bytes read from the stream at once; tokens may straddle two reads.
  static constexpr size_t THE_BLOCK_SIZE = size_t(1) << 20;

  //! Reads theStream into theModel (emptied first); faults go to theCheck,
  //! each naming its instance ("#12: ...") or its byte offset. Returns 0
  //! when read (possibly with skipped instances), 1 when the file is no
  //! readable STEP file.
  static Standard_Integer Read(std::istream& theStream, const quorvane::handle<StepData_StepModel>& theModel,
                               const quorvane::handle<Interface_Check>& theCheck);

  //! The same, reading theBlockSize bytes of the stream at once (1 at
  //! least): the model and the fails are those of any other block size.
  static Standard_Integer Read(std::istream& theStream, const quorvane::handle<StepData_StepModel>& theModel,
                               const quorvane::handle<Interface_Check>& theCheck, const size_t theBlockSize);

  //! Reads theSize bytes at theText, the DATA section cut into theNbPieces
  //! pieces at instance starts, read at once on the kernel's thread pool
  //! and joined in file order: the model and the fails are those of a
  //! reading in one go (a piece is read again in one go from where it does
  //! not prove clean). 0: a piece per thread of the pool, none on texts too
  //! small to gain from it. theNbJoined, when given, receives the count of
  //! pieces whose own reading was joined (0 when read in one go).
  static Standard_Integer ReadText(const char* theText, const size_t theSize,
                                   const quorvane::handle<StepData_StepModel>& theModel,
                                   const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNbPieces = 0,
                                   Standard_Integer* theNbJoined = nullptr);

  //! Reads the file at thePath, mapped and in pieces as ReadText does when
  //! it is a regular file; a file that cannot be opened gives 1 with a fail
  //! naming it.
  static Standard_Integer ReadFile(const Standard_CString thePath,
                                   const quorvane::handle<StepData_StepModel>& theModel,
                                   const quorvane::handle<Interface_Check>& theCheck);
};

#endif
