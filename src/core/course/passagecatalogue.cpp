// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passagecatalogue.h"

// Every line is typed exactly as it stands here: spaces (double ones too, and the leading space of
// the exercise's second line), Latin and Arabic commas, the fathatan and shadda marks. Passage 2,
// line 4 holds three ZERO WIDTH JOINERs, invisible here, between "واحدة" and "!".

QStringList PassageCatalogue::captions()
{
    // The captions stand in passage order: index 0 names passage 1, which testNames calls "1" and
    // lines() opens as Test1; there are eight, as PassageCount says.
    return { QStringLiteral("القطعة الأولى"), QStringLiteral("القطعة الثانية"),
        QStringLiteral("القطعة الثالثة"), QStringLiteral("القطعة الرابعة"),
        QStringLiteral("القطعة الخامسة"), QStringLiteral("القطعة السادسة"),
        QStringLiteral("القطعة السابعة"), QStringLiteral("القطعة الثامنة") };
}

// Both the value that lines() compares SelectedTest with and the last name testNames writes, so
// the two stay in step whatever text it holds; the match is exact and case-sensitive.
const QString PassageCatalogue::ExerciseName = QStringLiteral("Exercise");

// One line of text to a line of code, as the trainee sees it.
// clang-format off
QStringList PassageCatalogue::Test1()
{
    // Five lines; the commas are the Arabic "،", and the short last line holds two full stops,
    // both typed.
    return {
        QStringLiteral("مملكة على رأسها ملكة حريصة على مصالح شعبها، تحكمه حكماً أدبياً ودياً لا قهر فيه"),
        QStringLiteral("ولا تسلط ولا جبروت. شعبها يتحلى بصفات لا مثيل لها فهو شعب نشيط لا يعرف الكسل،"),
        QStringLiteral("متفان في الطاعة، لا يعرف التمرد أو العصيان، شجاع ليس فيه متخاذل أو جبان، عظيم"),
        QStringLiteral("التضحية، قل نظراؤه بين الكائنات، أمين لا يعرف الخيانة، نظيف دائم العمل والاجتهاد دونما"),
        QStringLiteral("تبرم أو كلل. إنها مملكة نحل العسل."),
    };
}

QStringList PassageCatalogue::Test2()
{
    return {
        QStringLiteral("دولة عجيبة، تبسط أجنحتها الصغير على الدنيا، وتنشر أفرادها في كل البقاع، لا تختفي"),
        QStringLiteral("من أرض، ولا تخلو منها سماء. كلها في عين الوقت إذا رأت عين الشمس زقزقت، أو إذا خرج"),
        QStringLiteral("الصبح من جوف الليل خرجت هي من الأعشاش. من هو المنادي الخفي الذي يوقظها جميعاً في"),
        QStringLiteral("لحظة واحدة‍‍‍! فتهب إلى العمل، وهي تغني … فلا كسلان متخلف، ولا متثائب مترف. قال"),
        QStringLiteral("عصفور صغير لأبيه ذات يوم: ألسنا نحن يا أبت خير المخلوقات؟ فهز العصفور الكبير رأسه"),
        QStringLiteral("وقال: هذا شرف لا ينبغي أن ندعيه، هنالك من يزعم لنفسه هذا الحق."),
    };
}

QStringList PassageCatalogue::Test3()
{
    // Five lines in two paragraphs: the third line is short because the first paragraph ends
    // there, and the fourth starts the second.
    return {
        QStringLiteral("تقع شبه الجزيرة العربية في الجنوب الغربي من قارة آسيا، ويحدها من الشرق الخليج"),
        QStringLiteral("العربي، ومن الشمال بادية الشام، ومن الغرب البحر الأحمر الذي يفصلها عن قارة إفريقية،"),
        QStringLiteral("ويحدها جنوباً بحر العرب."),
        QStringLiteral("إن إحاطة البحار بالجزيرة العربية من ثلاث جهات قلل من اختلاط سكان المناطق المجاورة،"),
        QStringLiteral("وشجعهم على الهجرة شمالاً إلى العراق وبلاد الشام."),
    };
}

QStringList PassageCatalogue::Test4()
{
    // Four lines; the first holds the digits "3000" and the abbreviation "ق.م", whose full stop is
    // typed between the letters.
    return {
        QStringLiteral("نحو سنة 3000 ق.م هاجر الفنيقيون من الجزيرة العربية واستقروا في المنطقة الساحلية"),
        QStringLiteral("من بلاد الشام، وقد وجد الفنيقيون قليلاً من الأراضي في هذه المنطقة الساحلية لذلك اتجهوا إلى"),
        QStringLiteral("التجارة البحرية، فكان لا بد لهم من بناء الأسطول وساعدهم على ذلك الأخشاب التي وفرتها"),
        QStringLiteral("الغابات على منحدرات الجبال وكثرة المرافئ الطبيعية على الساحل الفنيقي."),
    };
}

QStringList PassageCatalogue::Test5()
{
    return {
        QStringLiteral("الإنسان اجتماعي بطبعه فهو قادر على الاتصال بغيره وهو لا يستطيع أن يعيش إلا ضمن"),
        QStringLiteral("جماعة يتعاونون معه ويتعاون معهم. وتعد الاجتماعات إحدى وسائل الاتصال المباشر (وجهاً لوجه)."),
        QStringLiteral("إن فرداً واحداً لا يستطيع عقد اجتماع مع نفسه، إذ لا بد من مشاركة عدد من الأفراد من أجل"),
        QStringLiteral("الوصول إلى قرارات بالتشاور والمناقشة وتبادل الأفكار بطرقة ديمقراطية. فالاجتماع هو لقاء"),
        QStringLiteral("للتداول والتشاور بين الأفراد أو المجموعات عن موضع أو  مشكلة معينة للوصول إلى حلها أو"),
        QStringLiteral("إلى اتفاق بين وجهات النظر بشأنها."),
    };
}

QStringList PassageCatalogue::Test6()
{
    // Four lines; the first ends in a Latin comma "," where the other lines use the Arabic "،".
    return {
        QStringLiteral("يقصد بالمناعة تكوين أجسام مضادة في جسم الإنسان قادرة على مقاومة الجراثيم الغازية للجسم,"),
        QStringLiteral("وتحدث المناعة ضد الأمراض بطرق متعددة منها، المباعة الناجمة من إنتاج الأجسام المضادة في"),
        QStringLiteral("جسم الإنسان نتيجة الإصابة بالمرض، أو نتيجة لإعطاء اللقاحات أو المطاعيم إذ إن هذه المطاعيم"),
        QStringLiteral("هي مادة تحقن في الجسم فتنشطه ليقوم بإنتاج أجسام مضادة تقاوم جراثيم المرض"),
    };
}

QStringList PassageCatalogue::Test7()
{
    // Four lines, the last a short one that closes the passage.
    return {
        QStringLiteral("اللغة الإنسانية رموز نستخدمها للتعبير عن أفكارنا، وحاجاتنا وحياتنا في الماضي والحاضر"),
        QStringLiteral("والمستقبل، وتتطور هذه اللغة بشكل مستمر مع تطور هذه الأفكار والحاجات فاللغة كائن حي،"),
        QStringLiteral("ينمو ويتطور، يضعف ويتراجع وفق المؤثرات التي تؤثر في حياة الإنسان نفسه. وينتظم استخدامنا"),
        QStringLiteral("للغة حسب قواعد محددة."),
    };
}

QStringList PassageCatalogue::Test8()
{
    return {
        QStringLiteral("تبين الآيات الكريمة موقف هؤلاء الظالمين من الإسلام دين الله تعالى، فهم يحاولون القضاء"),
        QStringLiteral("عليه بالدس والتآمر، ويشبه عملهم هذا عمل من يريد أن يطفئ الشمس بنفخه صغيرة من فمه"),
        QStringLiteral("الضعيف، فهل يستطيع؟ أنه لا يستطيع ذلك، وهكذا حال الكافرين أيضاً فهم عاجزون عن"),
        QStringLiteral("القضاء على الإسلام مهما بذلوا في سبيل الله من جهود ومحاولات، فقد تعهد الله تعالى أن يحفظ"),
        QStringLiteral("دينه ويتم  نوره وينشره بين الناس ويعليه على كل ما سواه فهو الذي أرسل محمداً صلى الله عليه"),
        QStringLiteral("وسلم هدى للناس، وبالدين الحق الذي رضيه للبشر جميعاً، وسوف ينتصر هذا الدين على كل"),
        QStringLiteral("دين سواه، وينتشر بإذن الله تعالى على أيدي المؤمنين المجاهدين"),
    };
}

QStringList PassageCatalogue::Exercise()
{
    // Thirty sayings, one to a line: the first has no number, the others start with theirs and ".
    // ", which is typed too; saying 16 has a space before its comma, sayings 18 and 21 a double
    // space, and saying 29 a shadda.
    return {
        QStringLiteral("يعجبني الصدق في القول والإخلاص في العمل وإن تقوم المحبة بين الناس مقام القانون"),
        QStringLiteral(" 2. لا يعرف الحليم إلا عند الغضب ولا الشجاع إلا عند الحرب ولا الأخ إلا عند الحاجة إليه"),
        QStringLiteral("3. الأطعمة يملها الإنسان لو طالت مدة تناولها والكتب تزداد لذتها لو طالت مدة مطالعتها"),
        QStringLiteral("4. ما من شيء أحسن من عقل زانه علم، ومن علم زانه حلم، ومن حلم زانه صدق، ومن صدق زانه خلق"),
        QStringLiteral("5. إذا كانت الحال تدعو للتفاؤل بقدر ما تدعوا للتشاؤم فالأجدر بك أن تتفاءل وترتقب الخير"),
        QStringLiteral("6. من اعتراف بجهله فقد انكشف مرة، أما من لا يعرف فهو ينكشف مرات"),
        QStringLiteral("7. أشد الناس عذابا يوم القيامة من أشركه الله في سلطانه فجار في حكمه"),
        QStringLiteral("8. اعمل لدنياك كأنك تعيش أبدا، واعمل لآخرتك كأنك تموت غداً"),
        QStringLiteral("9. النجاح هو أن تظفر بما تريد، أما السعادة فإن تريد ما تظفر به"),
        QStringLiteral("10. كن دائماً مستبشرا واستر آلامك ومتاعبك تحت قناع من الابتسام"),
        QStringLiteral("11. لا تسرف في الوعود إذا وعدت فأوف مهما يكلفك الوفاء من ثمن"),
        QStringLiteral("12. إذا أضعت ثروتك لم تفقد شيئاً وإذا أضعت شرفا فقد كل شيء"),
        QStringLiteral("13. لا تتهافت على اللئيم فتتهم في مروءتك ولا على الغني فتتهم في عفتك"),
        QStringLiteral("14. واجه النجاح كفتى كريم وواجه الكارثة كرجل كريم"),
        QStringLiteral("15. إنك تبلغ مرتبة النمو الكامل حين تضحك ضحكتك الأولى ساخراً من نفسك"),
        QStringLiteral("16. النمام يحدث عن الآخرين والمتفاخر يحدثك عن نفسه ، واللبق يحدثك عن نفسك"),
        QStringLiteral("17. لا مرض اعطل من أعراض الإنسان عند سماع عيوبه، ولا عار افحش من جهل الإنسان بالحياة"),
        QStringLiteral("18. ما من قوة في العالم يمكنها الوقوف أمام الرأي العام إذا اجتمع، أو أمام  الأمة إذا اتحدت"),
        QStringLiteral("19. آفة الناس أنهم يفكرون بآمالهم أو مخاوفهم أو أهوائهم لا بعقولهم"),
        QStringLiteral("20. ولا تمش في الأرض مرحا أنك لن تخرق الأرض ولن تبلغ الجبال طولا"),
        QStringLiteral("21. إذا فرغ العلماء من أعمالهم فكروا في المعروف، وإذا فرغ  الجلاء من أعمالهم فكروا في المنكر"),
        QStringLiteral("22. إن وقار الرجل في موله وبين عشيرته وقف على إرادة الغير"),
        QStringLiteral("23. رأيت سكوتي متجرا فلزمته، وإذا لم يفد يوماً فلست بخاسر"),
        QStringLiteral("24. لا شيء يورث السرور اكثر من مطالعة الكتب، ولا شيء يورث طمأنينة النفس اكثر من تربية الأبناء"),
        QStringLiteral("25. ارفع رأسك يا أخي فقد مضى عهد الاستعباد"),
        QStringLiteral("26. لا تخفف من السير ببطء ولكن حذار أن تقف مكانك"),
        QStringLiteral("27. صحبة الاشرار تورث سوء الظن بالاختيار"),
        QStringLiteral("28. الرجوع إلى الحق خير من التمادي في الباطل"),
        QStringLiteral("29. ما من خطأ يعجزك وتلافيه إلا عدّك إياه خطأ لا يتلافى"),
        QStringLiteral("30. الموت يفتح باب الشهرة ويقفل باب الحسد"),
    };
}
// clang-format on

QStringList PassageCatalogue::lines(const QVariant &selectedTest)
{
    // The exercise is matched by name first: an int 1 turns into "1" here, never "Exercise", so
    // numbers fall through to the switch.
    if (selectedTest.toString() == ExerciseName)
        return Exercise();
    // toInt() reads an int and digits held as text alike, so 3 and "3" both open Test3; text that
    // is not a number gives 0, which no case takes.
    switch (selectedTest.toInt()) {
    case 1:
        return Test1();
    case 2:
        return Test2();
    case 3:
        return Test3();
    case 4:
        return Test4();
    case 5:
        return Test5();
    case 6:
        return Test6();
    case 7:
        return Test7();
    case 8:
        return Test8();
    default:
        break;
    }
    // 0, 9, an invalid QVariant and any other name end here with an empty list.
    return {};
}

QStringList PassageCatalogue::testNames()
{
    QStringList names;
    // Writes "1" to "8", each a string that lines() turns back into its number, so lines() gives a
    // non-empty text for each of the nine names this returns.
    for (int passage = 1; passage <= PassageCount; ++passage)
        names << QString::number(passage);
    // The exercise comes last, after the passages, making nine names.
    names << ExerciseName;
    return names;
}
