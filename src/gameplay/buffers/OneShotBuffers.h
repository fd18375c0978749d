#pragma once

#include "gameplay/buffers/BufferPools.h"

namespace qv {

/// Gives gold, or takes it when the value is negative.
class BufferGold final : public PooledBuffer<BufferGold, IBuffer> {
public:
    void SetGold(int value) { m_nGoldValue = value; }
    bool Execute() override;
    void OnRecycle() override { m_nGoldValue = 0; }

private:
    int m_nGoldValue = 0;
};

/// Gives the machine power, or takes it when the value is negative.
class BufferPower final : public PooledBuffer<BufferPower, IBuffer> {
public:
    void SetPower(int value) { m_nValue = value; }
    bool Execute() override;
    void OnRecycle() override { m_nValue = 0; }

private:
    int m_nValue = 0;
};

/// Takes points of energy off the machine.
class BufferDamage final : public PooledBuffer<BufferDamage, IBuffer> {
public:
    void SetDamage(float value) { m_fDamageValue = value; }
    bool Execute() override;
    void OnRecycle() override { m_fDamageValue = 0; }

private:
    float m_fDamageValue = 0;
};

/// Gives the machine points of energy.
class BufferTreatment final : public PooledBuffer<BufferTreatment, IBuffer> {
public:
    void SetTreatmentValue(float value) { m_fValue = value; }
    bool Execute() override;
    void OnRecycle() override { m_fValue = 0; }

private:
    float m_fValue = 0;
};

} // namespace qv
