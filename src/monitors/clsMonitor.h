/*
 * A plain record of one monitor: its handle, its monitor and work rectangles, and a width and
 * height, each with a getter and a setter that store and return the value unchanged. Nothing ties
 * the fields together. Setting Left or Right leaves Width as it was, so Width equals Right minus
 * Left only if whoever fills the entry makes it so.
 */
#pragma once
// One monitor as the monitor list records it: plain stored values, nothing derived or checked.

#include <cstdint>

namespace quorbix {

// Every field starts at 0, so a new entry reads as handle 0 with empty rectangles at the origin
// until its setters are called.
class clsMonitor {
public:
    std::int32_t Handle() const { return m_handle; }
    void setHandle(std::int32_t value) { m_handle = value; }
    std::int32_t Height() const { return m_height; }
    void setHeight(std::int32_t value) { m_height = value; }
    std::int32_t Width() const { return m_width; }
    void setWidth(std::int32_t value) { m_width = value; }
    std::int32_t Left() const { return m_left; }
    void setLeft(std::int32_t value) { m_left = value; }
    std::int32_t Right() const { return m_right; }
    void setRight(std::int32_t value) { m_right = value; }
    std::int32_t Top() const { return m_top; }
    void setTop(std::int32_t value) { m_top = value; }
    std::int32_t Bottom() const { return m_bottom; }
    void setBottom(std::int32_t value) { m_bottom = value; }
    std::int32_t WorkLeft() const { return m_workLeft; }
    void setWorkLeft(std::int32_t value) { m_workLeft = value; }
    std::int32_t WorkRight() const { return m_workRight; }
    void setWorkRight(std::int32_t value) { m_workRight = value; }
    std::int32_t WorkTop() const { return m_workTop; }
    void setWorkTop(std::int32_t value) { m_workTop = value; }
    std::int32_t WorkBottom() const { return m_workBottom; }
    void setWorkBottom(std::int32_t value) { m_workBottom = value; }

private:
    std::int32_t m_handle = 0;
    std::int32_t m_left = 0; // rcMonitor; right and bottom exclusive
    std::int32_t m_right = 0;
    std::int32_t m_top = 0;
    std::int32_t m_bottom = 0;
    std::int32_t m_workLeft = 0; // rcWork
    std::int32_t m_workRight = 0;
    std::int32_t m_workTop = 0;
    std::int32_t m_workBottom = 0;
    std::int32_t m_width = 0; // as stored when the entry was filled
    std::int32_t m_height = 0;
};

} // namespace quorbix
