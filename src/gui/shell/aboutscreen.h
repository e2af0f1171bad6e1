// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class ImageHotspot;

// The about screen: the program's name, version and credits.
class AboutScreen : public Screen
{
    Q_OBJECT
public:
    explicit AboutScreen(Stage &stage);

    void activate() override;

    static QString creditsHtml();

private:
    ImageHotspot *m_exit;
};
