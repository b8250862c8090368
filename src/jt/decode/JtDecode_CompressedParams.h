#ifndef JtDecode_CompressedParams_HeaderFile
#define JtDecode_CompressedParams_HeaderFile

#include "JtData_Array.h"
#include "JtDecode_Int32CDP.h"

#include <cmath>
#include <cstdint>

//! N-component parameter records quantized over a range per component and
//! coded in one Int32 packet: all first components, then all second ones,
//! and so on.
template <int N>
struct JtDecode_CompressedParams
{
  typedef JtData_Array<JtData_Tuple<float, N>, int> Records;

  int Count = 0;                 //!< records
  int Bits = 0;                  //!< quantization bits
  JtData_Array<float, int> Range; //!< minimum and maximum per component
  JtDecode_Data32 Packet;

  //! Fills theOutput with Count records; false when the range or the packet
  //! holds fewer values than the records need.
  bool Decode(Records& theOutput) const
  {
    if (Count < 0 || Range.Count() < 2 * N)
      return false;
    JtData_Array<unsigned int, int> aCodes;
    JtDecode_Int32CDP::DecodeValues(aCodes, Packet, JtDecode_Unpack_Lag1);
    if (int64_t(aCodes.Count()) < int64_t(Count) * N)
      return false;
    // 32 bits and more span the whole unsigned range.
    const double aLevels = Bits < 32 ? std::ldexp(1.0, Bits) : 4294967295.0;
    theOutput.Resize(Count);
    for (int k = 0; k < N; ++k)
    {
      const double aMin = Range[2 * k], aSpan = double(Range[2 * k + 1]) - aMin;
      for (int i = 0; i < Count; ++i)
        theOutput[i][k] = static_cast<float>((double(aCodes[k * Count + i]) - 0.5) * aSpan / aLevels + aMin);
    }
    return true;
  }

  //! The decoding task of one record set into an array the caller keeps.
  class DecodingFunctor : public Jt_FunctorBase
  {
  public:
    DecodingFunctor(const JtDecode_CompressedParams& theParams, Records& theOutput)
    : myParams(theParams),
      myOutput(theOutput)
    {
    }
    void operator()() override { myIsDone = myParams.Decode(myOutput); }
    bool IsDone() const { return myIsDone; }

  private:
    const JtDecode_CompressedParams& myParams;
    Records& myOutput;
    bool myIsDone = false;
  };
};

#endif
