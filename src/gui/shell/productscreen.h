// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class ImageHotspot;
class QTextBrowser;

// The product screen: the local product page from the media folder.
class ProductScreen : public Screen
{
    Q_OBJECT
public:
    explicit ProductScreen(Stage &stage);

    void activate() override;

    // The page's path, found without regard to letter case.
    static QString pagePath(bool *exists = nullptr);

private:
    void showPage();

    QTextBrowser *m_browser;
    ImageHotspot *m_exit;
};
