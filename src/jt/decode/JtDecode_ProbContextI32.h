#ifndef JtDecode_ProbContextI32_HeaderFile
#define JtDecode_ProbContextI32_HeaderFile

#include "JtDecode_BitReader.h"

//! One probability context table of the Huffman and arithmetic codecs:
//! which symbols occur, how often, the value each stands for and (JT 8)
//! the table that codes the next symbol.
class JtDecode_ProbContextI32
{
public:
  struct Entry
  {
    int32_t Symbol = 0;        //!< -2 is the escape symbol
    uint32_t Occurrences = 0;
    int32_t Value = 0;         //!< the associated value
    int32_t NextContext = 0;
  };

  //! Lookup form of a table for the arithmetic codec.
  struct ProbContextInfo
  {
    const Entry* Entries = nullptr;
    int32_t EntryCount = 0;
    std::vector<int64_t> Cumulative; //!< EntryCount + 1 sums; the last is the total
    int64_t Total = 0;
    int32_t EscapeIndex = -1;
    std::vector<int32_t> ByValue;    //!< entry positions sorted by associated value

    void Init(const JtDecode_ProbContextI32& theTable);
    //! The entry k with C[k] <= theCount < C[k + 1].
    int32_t FindByCount(int64_t theCount) const;
    //! The entry holding theValue, else the escape entry (-1 without one).
    int32_t FindByValue(int32_t theValue) const;
  };

  virtual ~JtDecode_ProbContextI32() {}

  bool ReadFirst(JtDecode_BitReader::Raw& theBits) { return read(theBits, 32, 6, 6, 6, 6, 32); }
  bool ReadNext(JtDecode_BitReader::Raw& theBits, const JtDecode_ProbContextI32& theFirst);
  bool ReadMk2(JtDecode_BitReader::Raw& theBits) { return read(theBits, 16, 6, 6, 6, 0, 32); }
  bool Read(JtDecode_BitReader::Raw& theBits) { return read(theBits, 16, 1, 6, 7, 0, 32); }

  //! The common reader; a symbol-bits width below 2 means the header has
  //! no symbol-bits field and each symbol is an escape flag of that width.
  bool read(JtDecode_BitReader::Raw& theBits, int theCountBits, int theSymbolBits, int theOccBits, int theValueBits,
            int theNextBits, int theMinBits);

  bool WriteFirst(JtData_Writer& theWriter) const { return write(theWriter, 32, 6, 6, 6, 6, 32); }
  bool WriteNext(JtData_Writer& theWriter) const { return write(theWriter, 32, 6, 6, 0, 6, 0); }
  bool WriteMk2(JtData_Writer& theWriter) const { return write(theWriter, 16, 6, 6, 6, 0, 32); }
  bool Write(JtData_Writer& theWriter) const { return write(theWriter, 16, 1, 6, 7, 0, 32); }

  bool write(JtData_Writer& theWriter, int theCountBits, int theSymbolBits, int theOccBits, int theValueBits,
             int theNextBits, int theMinBits) const;

  //! Field widths for writing; each flag asks for one of them.
  void countBits(bool theSymbol, bool theOcc, bool theValue, bool theNext, uint32_t& theSymbolBits,
                 uint32_t& theOccBits, uint32_t& theValueBits, uint32_t& theNextBits) const;

  //! Builds the table for coding theValues (encoder side).
  void Init(const JtData_Array<int, int>& theValues, bool theIsJt10);

  bool HasEscapeSymbol() const;
  //! Entries whose symbol is not the escape symbol.
  int SymbolCount() const;

  JtData_Array<Entry, int>& Entries() { return myEntries; }
  const JtData_Array<Entry, int>& Entries() const { return myEntries; }
  uint32_t SymbolBits() const { return mySymbolBits; }
  uint32_t ValueBits() const { return myValueBits; }
  int32_t MinValue() const { return myMinValue; }

  //! Most entries a table may have when its entries take no bits at all.
  static constexpr int64_t THE_MAX_BITLESS_ENTRIES = 256;

private:
  uint32_t mySymbolBits = 0;
  uint32_t myValueBits = 0;
  int32_t myMinValue = 0;
  JtData_Array<Entry, int> myEntries;
};

#endif
