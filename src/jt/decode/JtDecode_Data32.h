#ifndef JtDecode_Data32_HeaderFile
#define JtDecode_Data32_HeaderFile

#include "JtDecode_Predictors.h"
#include "JtDecode_ProbContextI32.h"

//! One Int32 compressed data packet, read or to be written.
struct JtDecode_Data32
{
  int MajorVersion = 0;
  JtDecode_Predictor Predictor = JtDecode_NullPredictor;
  //! True when the code text words are in the opposite byte order.
  bool Swap = false;
  int ValueCount = 0;
  unsigned char Codec = 0; //!< 0 Null, 1 Bitlength, 2 Huffman, 3 Arithmetic, 4 Chopper, 5 Move-to-front
  int CodeTextLength = 0;  //!< in bits
  JtData_Array<unsigned int, int> CodeText;
  JtData_Array<JtDecode_ProbContextI32, int> Contexts;
  JtData_Array<unsigned int, int> OutOfBand;
  unsigned char ChopBits = 0;
  int ValueBias = 0;
  unsigned char SpanBits = 0;
  JtData_Array<unsigned int, int> ChoppedHigh;
  JtData_Array<unsigned int, int> ChoppedLow;
  JtData_Array<unsigned int, int> NewValues;
  JtData_Array<unsigned int, int> WindowIndices;
  unsigned char ExcludedCodec = 255;

  //! Most values one packet may declare (its own and its nested packets'):
  //! some codecs code a value in zero bits, so the declared count alone
  //! would size the output. Readers knowing their count may lower it.
  int ValueLimit = THE_DEFAULT_VALUE_LIMIT;

  static constexpr int THE_DEFAULT_VALUE_LIMIT = 1 << 26;
};

#endif
